#pragma once
#include "measure/exactfacts.h"
#include "solid/gxobject.h"
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// What a teacher reads off a section: its shape, its sides, perimeter and area in units of a
// reference length of the solid, and the ratio in which it cuts each named edge. The section of
// a cone or cylinder is described as it is on the true surface (see curvedsection.h).
struct SectionFacts {
    QString Shape;            // "square", "isosceles trapezoid", "regular hexagon", "7-gon", ...
    QString Family;           // what the shape is at least: "quadrilateral", "hexagon", "ellipse"
    QString Unit;             // "a = AB", the length the others are measured in; empty for the
                              // solid's own lengths
    QStringList CornerNames;  // the polygon's corners in order, named as everywhere (pointnames.h)
    std::vector<double> Sides;  // side j runs from corner j to corner j + 1, in units
    double Perimeter = 0;
    double Area = 0;          // in square units
    QStringList Ratios;       // "CC1: CK : KC1 = 1 : 2"
    // The curved sections of solids of revolution, in units: a circle's radius twice or an
    // ellipse's semi-axes (the larger first), the chords a base cuts off and, with one chord, the
    // segment's height. A curve has no corners and no sides.
    std::array<double, 2> SemiAxes{};
    std::vector<double> Chords;
    double SegmentHeight = 0;
    // How the plane stands to the solid: its angle with the base (the first face) and with every
    // other face in the order of the faces, in degrees. A solid of revolution's base has
    // no name.
    QString BaseName;
    double BaseAngle = 0;
    struct FaceAngle {
        QString Face;
        double Degrees = 0;
    };
    std::vector<FaceAngle> FaceAngles;
    // Each named vertex's distance from the plane, in units, and its side: 1 where the first named
    // vertex off the plane lies, 2 across the plane, 0 in it.
    struct Distance {
        QString Vertex;
        double Length = 0;
        int Side = 0;
    };
    std::vector<Distance> Distances;
    // The parts' volumes in cubic units, side 1's first, and the area of the section's projection
    // onto the base in square units.
    std::array<double, 2> Volumes{};
    double ProjectedArea = 0;
    // The same in closed form, for a solid of rational sizes cut through rational places.
    std::optional<ExactFacts> Exact;
};

// The panel lists the sides of a section up to this many, and the vertices' distances from its
// plane up to this many vertices (the dodecahedron's twenty).
constexpr qsizetype MaxListedSides = 12;
constexpr qsizetype MaxListedVertices = 24;

// The length lengths are measured in, and its name: the edge AB where the solid has one, else
// the first edge of its first face; for a solid of revolution, the radius of its base. A solid of
// given sizes is measured in its own lengths, whose unit has no name.
std::pair<double, QString> UnitOf(const gxObject& solid);

// What the section cut by the plane is at least, as the facts' shape says when it can say no more:
// a polygon by its number of sides ("triangle", "quadrilateral", ..., "7-gon"), a curved section by
// its name (curvedsection.h); empty where the plane only touches the solid. The shape the facts
// give is always one of its family; the area plot names the stretches of its curve by family.
QString ShapeFamilyOf(const gxObject& cut, const Plane& plane);

// The facts of the solid's current section, or none while it has none.
std::optional<SectionFacts> FactsOf(const gxObject& solid);

// The facts as lines of text for the panel; with no section, a line saying how to make one.
QStringList FactsText(const gxObject& solid);

// The lines of the plane's angles, the vertices' distances, the volumes and the projection.
QStringList MeasureLines(const SectionFacts& facts);

// The lines of the area and of the angle with the base, as the two above give them, for an answer
// that quotes one.
QString AreaLine(const SectionFacts& facts);
QString BaseAngleLine(const SectionFacts& facts);

// The edge's end names as a textbook writes the edge: B before B1, A before B.
std::pair<QString, QString> TextbookEnds(const gxObject& solid, const EdgeRecord& edge);

// "BQ : QB1 = 1 : 3" for the point named point at t along the edge (from its Vertex1), its ends
// in the textbook's order. The ends must have names.
QString EdgeRatioText(const gxObject& solid, const EdgeRecord& edge, double t, const QString& point);

// m : n in lowest terms, in whole numbers up to 100, where the fraction t of the way is that
// (within what the solid's tables and the section's rounding allow), else the ratio to 3
// decimals against 1.
QString RatioText(double t);
