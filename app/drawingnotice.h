#pragma once
#include <QLabel>
#include <QTimer>

// A refusal set over the top of the drawing area in large type for a few seconds, so that a class
// reads what a status bar or a panel says in small print. Clicks go through it to the drawing.
class DrawingNotice : public QLabel {
    Q_OBJECT
public:
    // How long a notice stands.
    static constexpr int ShownMs = 4000;

    explicit DrawingNotice(QWidget* drawingArea);

    void showText(const QString& text);
    // The type grows with the presentation size, as the drawing's own does.
    void setScale(double scale);

private:
    void place();

    QTimer hide_;
};
