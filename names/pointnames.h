#pragma once
#include "solid/gxobject.h"
#include <QString>
#include <QStringList>
#include <span>

// The one place that names the points of a construction, so that the picture, the Section panel,
// the construction steps and every copied text call each point the same:
// - a vertex by its textbook label (A, B1, S), else by its number (#7);
// - a given (picked) point by the name of the vertex it lies at, else P, Q, R in the order of
//   the given points that are not at a vertex;
// - a corner of the section by the name of the vertex or picked point it is, else K, L, M, ...
//   (skipping names already taken, then K1, L1, ...), handed out on a walk round the section
//   that depends on the section alone: however it was found, its corners keep their names.
// Names are plain text (A1); the picture prints them with subscripts (see PictureName).

// The names of given points, in their order: a point at a named vertex (or so near it that it
// is the vertex, as BB1 1e-17:1 is B) goes by the vertex's name, the others are P, Q, R in turn.
QStringList GivenNames(const gxObject& solid, std::span<const PointRef> points);
// The names of the solid's picked points, in the order picked.
QStringList PickedNames(const gxObject& solid);

// Names for the corners of a section of the solid, in the order given (any start, either way
// round). picked and pickedNames are the picked points and their names.
QStringList CornerNames(const gxObject& solid, std::span<const Point3D> corners,
                        std::span<const Point3D> picked, const QStringList& pickedNames);

// The names of the corners of the solid's own section, in the order of SectionPolygon.
QStringList SectionCornerNames(const gxObject& solid);

// The names of a section's corners kept from one picture to the next: worked out again when the
// section or the picked points change, not while the solid only turns.
class CornerNameCache {
public:
    const QStringList& namesOf(const gxObject& solid);

private:
    std::vector<double> key_;
    QStringList names_;
};

// The points named in the picture besides the vertices: the picked points not at a vertex and,
// with corners set, the corners of a polyhedron's section that are neither a vertex nor a picked
// point. A picture painted again and again names the corners from its cache.
std::vector<gxObject::NamedPoint> NamedPointsOf(const gxObject& solid, bool corners, CornerNameCache& cache);
std::vector<gxObject::NamedPoint> NamedPointsOf(const gxObject& solid, bool corners);

// A name as the picture prints it, its index as a subscript: A1 becomes A₁.
QString PictureName(const QString& name);
