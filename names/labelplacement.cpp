/*
 * Keeps label texts and boxes between frames so the costly layout runs only when due. In a frame,
 * texts comes before boxes: texts sets textsChanged_, boxes reads it and clears it after a new
 * layout. Between layouts each box follows its point by the offset kept from the last layout.
 */
#include "names/labelplacement.h"
#include <chrono>

namespace {

long long steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}

LabelPlacement::LabelPlacement(Clock clock) : clock_(clock ? std::move(clock) : steadyMs) {}

const std::vector<QString>& LabelPlacement::texts(const std::vector<QStringView>& names,
                                                  const std::function<QString(const QString&)>& print)
{
    // A new count of labels blanks every kept name, so each one differs below and is printed anew.
    if (names.size() != names_.size()) {
        names_.assign(names.size(), QString());
        texts_.assign(names.size(), QString());
        textsChanged_ = true;
    }
    for (size_t k = 0; k < names.size(); ++k)
        if (names_[k] != names[k]) {
            names_[k] = names[k].toString();
            texts_[k] = print ? print(names_[k]) : names_[k];
            textsChanged_ = true;
        }
    return texts_;
}

const std::vector<QRectF>& LabelPlacement::boxes(const std::vector<LabelSpot>& spots,
                                                 const std::function<LabelSurroundings()>& surroundings)
{
    const size_t n = spots.size();
    // The same labels keep their sizes, and their distances from their points: a marker that comes
    // to a point keeps its name further off.
    bool sameLabels = !textsChanged_ && laidOut_.size() == n, resting = lastAt_.size() == n, atLayout = sameLabels;
    lastAt_.resize(n);
    for (size_t k = 0; k < n; ++k) {
        const LabelSpot& spot = spots[k];
        if (sameLabels) {
            sameLabels = spot.size == laidOut_[k].size && spot.gap == laidOut_[k].gap;
            atLayout = atLayout && spot.at == laidOut_[k].at;
        }
        resting = resting && spot.at == lastAt_[k];
        lastAt_[k] = spot.at;
    }
    // Keep the last layout only while sizes and gaps are unchanged and either the points stand
    // where they were laid out, or they still move and fewer than RelayoutMs have passed; a frame
    // at rest elsewhere lays out anew.
    if (sameLabels && (atLayout || (!resting && clock_() - laidOutWhen_ < RelayoutMs))) {
        for (size_t k = 0; k < n; ++k)
            boxes_[k] = QRectF(spots[k].at + offsets_[k], spots[k].size);
        return boxes_;
    }
    boxes_ = LayOutLabels(spots, surroundings());
    laidOut_ = spots;
    offsets_.resize(n);
    for (size_t k = 0; k < n; ++k)
        offsets_[k] = boxes_[k].topLeft() - spots[k].at;
    textsChanged_ = false;
    laidOutWhen_ = clock_();
    return boxes_;
}
