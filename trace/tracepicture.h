#pragma once
#include "trace/trace.h"
#include "platform/tcanvas.h"
#include "solid/gxobject.h"
#include <QStringList>

// A construction shown step by step over the solid's picture. It was worked out with the solid
// standing as it stood then; the solid turns, moves and zooms since, and the steps go with it.
class TracePicture {
public:
    TracePicture(const gxObject& solid, TraceConstruction construction);

    const TraceConstruction& construction() const { return construction_; }
    int stepCount() const { return int(construction_.steps.size()); }
    // The steps shown, 0 to stepCount(); the last of them is the current one.
    int shown() const { return shown_; }
    void setShown(int steps);
    bool finished() const { return shown_ == stepCount(); }

    // The steps shown: lines in the planes of visible faces solid, in hidden ones dashed, sides
    // thick and extensions thin, the current step in its own colour, new points named.
    void paint(const gxObject& solid, TCanvas& canvas) const;

    // The names of the points the steps shown have made, the given points first: what the
    // picture may name while the section is not finished.
    QStringList namesMade() const;
    // Draws the current step in the colour of the others: a printed answer key shows the finished
    // construction with no step singled out.
    void setMarksCurrent(bool on) { marksCurrent_ = on; }

    // Where a point of the construction stands now.
    Point3D pointNow(const gxObject& solid, const Point3D& p) const;

private:
    void setPen(TCanvas& canvas, TraceStroke::Kind kind, bool hidden, bool current) const;
    void paintSegment(const gxObject& solid, TCanvas& canvas, const Point3D& from, const Point3D& to) const;
    void paintPoint(const gxObject& solid, TCanvas& canvas, const TracePoint& point, bool current) const;

    TraceConstruction construction_;
    // Four vertices that span the solid, where the first stood then, and the inverse of the frame
    // they made then: a point's coordinates in that frame stay as the solid turns, moves and zooms.
    int32_t frame_[4] = {};
    Point3D origin_;
    Point3D inverse_[3];
    int shown_ = 0;
    bool marksCurrent_ = true;
};
