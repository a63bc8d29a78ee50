#pragma once
#include "construction/labellayout.h"
#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <vector>

// Where the labels of a picture stand from frame to frame. Laying them out costs more than the
// rest of a frame, and a turning picture needs no new layout for every frame: while the points
// move, the labels keep their offsets from them. They are laid out anew when the labels change,
// when the picture comes to rest (a frame with the points where the frame before had them), and
// at least every RelayoutMs while the motion goes on.
class LabelPlacement {
public:
    static constexpr qint64 RelayoutMs = 100;

    // The labels' boxes for this frame; surroundings is asked for only when a layout is due.
    std::vector<QRectF> boxes(const std::vector<QString>& texts, const std::vector<LabelSpot>& spots,
                              const std::function<LabelSurroundings()>& surroundings);

private:
    std::vector<QString> texts_;
    std::vector<QSizeF> sizes_;
    std::vector<QPointF> laidOutAt_, lastAt_;
    // From each point to the top left corner of its label's box.
    std::vector<QPointF> offsets_;
    QElapsedTimer age_;
};
