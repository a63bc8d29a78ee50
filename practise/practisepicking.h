#pragma once
#include "practise/practise.h"
#include <QLineF>
#include <QPointF>
#include <optional>
#include <utility>
#include <vector>

class TracePicture;

// What a click takes in practise mode, read from the picture as the solid stands now: a known
// point by its marker, an edge, a drawn line, or the place where two drawn lines cross. Whether
// two lines that cross in the picture meet in space is the practice's to check, not the picture's.
class PractisePicking {
public:
    // The picture was made from practise.solid() and work(); shown is the solid as it stands.
    PractisePicking(const Practise& practise, const TracePicture& picture, const gxObject& shown);

    std::optional<Practise::Known> knownAt(QPointF at) const;
    std::optional<int32_t> edgeAt(QPointF at) const;
    std::optional<Practise::LineRef> lineAt(QPointF at) const;
    std::optional<std::pair<Practise::LineRef, Practise::LineRef>> crossingAt(QPointF at) const;

    // Where a point of the construction shows now.
    std::optional<QPointF> imageOf(const Point3D& atStart) const;

    // How near, in pixels, a click must be to what it takes.
    static constexpr double Reach = 7;

private:
    struct DrawnLine {
        Practise::LineRef line;
        QLineF image;
    };
    std::optional<QLineF> imageOf(const Point3D& a, const Point3D& b) const;
    std::vector<DrawnLine> drawnLines() const;

    const Practise& practise_;
    const TracePicture& picture_;
    const gxObject& shown_;
};
