#pragma once
#include "trace/trace.h"
#include "section/pointref.h"
#include <QDockWidget>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QListWidget;
class QMainWindow;
class QPushButton;
class TracePicture;
class gxObject;

// The Construction steps panel: the section of the shown solid built step by step by the trace
// method, with Back, Next and All, drawn over the solid as far as the current step; the section is
// filled at the last step only. Any change of the points or of the solid ends the construction.
class TracePlayer : public QDockWidget {
    Q_OBJECT
public:
    // run carries out a command as the window's commands are carried out (errors shown, the
    // drawing area brought up to date).
    TracePlayer(QWidget* parent, std::function<void(const std::function<void()>&)> run);
    ~TracePlayer() override;

    QAction* BackAction = nullptr;
    QAction* NextAction = nullptr;

    // After every command: a construction that no longer fits the shown solid's points ends, and
    // an open panel starts the construction of a section that has none yet.
    void Follow(gxObject* solid);
    bool Playing() const { return picture_ != nullptr; }
    int Shown() const;
    // While the steps shown stop short of the section: the names of the points they have made.
    // None at the last step, or when nothing is shown.
    std::optional<QStringList> NamesBuilt() const;

    void Back();
    void Next();
    void All();
    void CopySteps();
    // Plays a construction made on the solid as it stood then (a pupil's attempt) instead of the
    // one the rules work out; it ends as any other does.
    void ShowAttempt(gxObject& solid, const gxObject& then, TraceConstruction attempt);

private:
    void start(gxObject& solid);
    void play(gxObject& solid, TraceConstruction construction, const gxObject* then = nullptr);
    void end();
    void show(int steps);
    void keepStepReadable();
    // Grows the docked panel by this much, as far as the panels beside it can give.
    void growBy(QMainWindow& window, int more);
    // Zooms out until the points shown are in the drawing area, or back when all is done.
    void keepInView();
    void zoomAboutCentre(double factor);
    void updateControls();
    void rememberPlane(const gxObject& solid);
    bool showsPlaneOf(const gxObject& solid) const;

    std::function<void(const std::function<void()>&)> run_;
    QListWidget* list_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* all_ = nullptr;
    QPushButton* copy_ = nullptr;
    QCheckBox* parallels_ = nullptr;
    std::unique_ptr<TracePicture> picture_;
    gxObject* solid_ = nullptr;
    // The plane the construction shown was made for: its points and how it was given.
    PointRef refs_[3];
    PlaneKind kind_ = PlaneKind::ThreePoints;
    std::vector<PointRef> reference_;
    // How much the picture was zoomed out to show the points outside it.
    double zoomedOut_ = 1;
};
