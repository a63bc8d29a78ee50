#pragma once
#include "section/vector3.h"
#include "solid/gxobject.h"
#include <optional>

// The true solid that a cone's, cylinder's or truncated cone's many-sided one is drawn as: its
// rings' vertices lie on its circles.
struct Revolution {
    Point3D base;   // the centre of the base
    Point3D axis;   // unit, from the base towards the top
    // Unit, across the axis: the turns round it are counted from zero (towards the first vertex of
    // the drawn ring) to quarter (a quarter turn the way the ring's vertices run).
    Point3D zero, quarter;
    double height = 0;
    double r0 = 0;  // the radius of the base
    double r1 = 0;  // the radius at the top, 0 at a cone's apex

    double radiusAt(double z) const { return r0 + (r1 - r0) * z / height; }
    double size() const { return height + r0 + r1; }
    bool contains(const Point3D& p) const
    {
        const Point3D q = p - base;
        const double z = Dot(q, axis);
        return z >= 0 && z <= height && Length(q - z * axis) <= radiusAt(z);
    }
    // The point of the lateral surface at the turn (a share of the full circle) and the share of
    // the height from the base: on the generator at that turn, dividing it in that share.
    Point3D at(double turn, double share) const;
    // The point of the axis at the share of the height from the base.
    Point3D onAxis(double share) const { return base + (share * height) * axis; }
    // The turn of the generator through the point, from 0 up to 1.
    double turnOf(const Point3D& p) const;
};

// Relative to the solid's size: a plane this close to a direction, or a point this close to a
// plane, counts as along it or in it.
constexpr double RevolutionFlat = 1e-9;

struct Chord {
    Point3D from, to;
};

// The chord that the plane (unit normal n, offset d) cuts from the disc at height z, if it
// meets the disc.
std::optional<Chord> ChordAt(const Revolution& r, const Point3D& n, double d, double z);

// The true solid of a solid of revolution (kind 1 or 2).
Revolution RevolutionOf(const gxObject& solid);

// The faces of the drawn solid that are its bases: the generators put the base first and a
// cylinder's top second, then the lateral facets in the order of their rings' vertices.
constexpr int32_t BaseFace = 0;
constexpr int32_t TopFace = 1;

// The number of vertices of each of the drawn rings.
int32_t RingSize(const gxObject& solid);

// The drawn lateral facet that stands for the true surface at the turn.
int32_t LateralFace(const gxObject& solid, double turn);
