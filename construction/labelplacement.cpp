/*
 * Caches each label's offset from its point and reuses it across frames, asking for the
 * surroundings and calling LayOutLabels only when a layout is due. A layout is due when the texts
 * or sizes change, on the first call, or when the timer's age passes RelayoutMs.
 */
#include "construction/labelplacement.h"

std::vector<QRectF> LabelPlacement::boxes(const std::vector<QString>& texts, const std::vector<LabelSpot>& spots,
                                          const std::function<LabelSurroundings()>& surroundings)
{
    std::vector<QPointF> at;
    std::vector<QSizeF> sizes;
    for (const LabelSpot& spot : spots) {
        at.push_back(spot.at);
        sizes.push_back(spot.size);
    }
    const bool sameLabels = age_.isValid() && texts == texts_ && sizes == sizes_;
    const bool resting = at == lastAt_;
    lastAt_ = at;
    std::vector<QRectF> boxes;
    // Reuse happens when the labels are unchanged and either the points sit where they were laid
    // out, or they moved since the last frame and under RelayoutMs has passed. For example, still
    // moving 40 ms after a layout means reuse; stopping at a new place means a new layout.
    if (sameLabels && (at == laidOutAt_ || (!resting && age_.elapsed() < RelayoutMs))) {
        for (size_t i = 0; i < spots.size(); ++i)
            boxes.emplace_back(at[i] + offsets_[i], sizes[i]);
        return boxes;
    }
    boxes = LayOutLabels(spots, surroundings());
    offsets_.clear();
    for (size_t i = 0; i < spots.size(); ++i)
        offsets_.push_back(boxes[i].topLeft() - at[i]);
    texts_ = texts;
    sizes_ = std::move(sizes);
    laidOutAt_ = std::move(at);
    age_.start();
    return boxes;
}
