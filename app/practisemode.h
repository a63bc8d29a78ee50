#pragma once
#include "practise/practise.h"
#include <QDockWidget>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QListWidget;
class QMainWindow;
class QToolBar;
class TracePicture;
class gxObject;

// Practise mode: the section is hidden and the pupil constructs it with the ruler tools of a small
// toolbar, clicking known points, edges and drawn lines. The panel lists the steps kept, and says
// why an action was refused, or how the work went once the section is finished.
class PractiseMode : public QDockWidget {
    Q_OBJECT
public:
    // run carries out a command as the window's commands are carried out.
    PractiseMode(QMainWindow* parent, std::function<void(const std::function<void()>&)> run);
    ~PractiseMode() override;

    QAction* PractiseAction = nullptr;
    QAction* HintAction = nullptr;
    QToolBar* Tools = nullptr;

    bool Active() const { return practise_ != nullptr; }
    const Practise* Work() const { return practise_.get(); }
    // While the pupil constructs: the names of the points found so far. None once the section is
    // finished, or when no practice runs.
    std::optional<QStringList> NamesBuilt() const;
    // Starts on the solid's three points, carrying out a saved attempt's actions again; false with
    // the reason shown where the points make no section to construct.
    bool Start(gxObject& solid, const std::vector<Practise::Action>& attempt = {});
    void End();
    // After every command: a change of the solid or of its points ends the practice.
    void Follow(gxObject* solid);
    // A click in the drawing area with the tool in hand.
    void Click(double x, double y);
    // Esc: drops the tool in hand and what it has picked so far; false when there was none.
    bool Cancel();
    void Undo();
    // The first press names the next step, the second draws it.
    void Hint();
    // What the panel says last: a step, a refusal, a hint or the closing message.
    QString Message() const;

signals:
    // An action or a click refused, with the reason: the window shows it large too.
    void Refused(const QString& reason);

private:
    void setMessage(const QString& text, bool refusal);
    void carryOut(const Practise::Action& action);
    // The picture of the work so far, over the solid as it stands.
    void drawWork();
    void showWork();
    void updateControls();
    Practise::Tool tool() const;

    std::function<void(const std::function<void()>&)> run_;
    QListWidget* list_ = nullptr;
    QLabel* message_ = nullptr;
    QActionGroup* toolGroup_ = nullptr;
    std::unique_ptr<Practise> practise_;
    std::unique_ptr<TracePicture> picture_;
    gxObject* solid_ = nullptr;
    PointRef refs_[3];
    // The tool's first pick: Line and Parallel take a point first.
    std::optional<Practise::Known> picked_;
    // A hint named and not drawn yet: the next press draws it.
    bool hintNamed_ = false;
};
