#pragma once
#include "platform/tstatuspanel.h"
#include <QStatusBar>
#include <array>

// The status bar of the main window: three panels whose texts the model and the window write
// through TStatusPanel objects.
class TStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    std::array<TStatusPanel*, 3> Panels{};

    // Its texts grow with the presentation size, and the bar with them.
    void setScale(double scale);

private:
    QWidget* strip_ = nullptr;
    QFont normalFont_;
};
