#pragma once
#include "names/labellayout.h"
#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

// Where the labels of a picture stand from frame to frame, and what they print. Laying them out
// costs more than the rest of a frame, and a turning picture needs no new layout for every frame:
// while the points move, the labels keep their offsets from them. They are laid out anew when the
// labels change, when the picture comes to rest (a frame with the points where the frame before
// had them), and at least every RelayoutMs while the motion goes on.
class LabelPlacement {
public:
    static constexpr long long RelayoutMs = 100;
    // The time in milliseconds from some fixed start.
    using Clock = std::function<long long()>;

    // Without a clock, the machine's steady clock.
    explicit LabelPlacement(Clock clock = {});
    const Clock& clock() const { return clock_; }

    // The texts of this frame's labels: each name as print has it. The same names come back frame
    // after frame, so a name is printed again only where it differs from the frame before's.
    const std::vector<QString>& texts(const std::vector<QStringView>& names,
                                      const std::function<QString(const QString&)>& print);
    // The labels' boxes for this frame, for the texts last asked for; surroundings is asked for
    // only when a layout is due.
    const std::vector<QRectF>& boxes(const std::vector<LabelSpot>& spots,
                                     const std::function<LabelSurroundings()>& surroundings);

private:
    Clock clock_;
    std::vector<QString> names_, texts_;
    bool textsChanged_ = true;
    // The labels as they were at the last layout, and where their points were at the last frame.
    std::vector<LabelSpot> laidOut_;
    std::vector<QPointF> lastAt_;
    // From each point to the top left corner of its label's box.
    std::vector<QPointF> offsets_;
    std::vector<QRectF> boxes_;
    long long laidOutWhen_ = 0;
};
