/*
 * Measures the section polygon drawn on a solid and turns the results into text lines. FactsOf
 * takes the cutting plane and the drawn corners and chooses a unit of length. It names and
 * measures the shape: polyhedra from their corners, solids of revolution from the true surface
 * through CurvedSectionOf. It then adds angles, vertex distances, volumes and the projection,
 * measured against the plane scaled to a unit normal, and last attaches ExactFactsOf's closed
 * forms. FactsText and MeasureLines print the facts, each exact form beside its decimal. The
 * tolerances are shares of the sizes compared, so the comparisons do not depend on the drawing's
 * scale.
 */
#include "measure/sectionfacts.h"
#include "names/labels.h"
#include "measure/curvedsection.h"
#include "construction/planemotion.h"
#include "names/pointnames.h"
#include "measure/sectionmeasures.h"
#include "section/vector3.h"
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// Gives tr() a translation context for this file's strings.
struct Facts {
    Q_DECLARE_TR_FUNCTIONS(Facts)
};

// Sections are exact up to rounding, or up to the section's in-plane tolerance where a vertex
// was taken into the plane; both lie far below this share of the lengths compared.
constexpr double SameLength = 1e-6;

// A ratio reads in whole numbers up to this, as a textbook writes it.
constexpr int LargestRatioTerm = 100;
// A share of an edge this close to one of whole numbers is that share: far above the rounding of
// an exact section, far below the gaps between shares of terms up to 100 (about 1e-4).
constexpr double SameShare = 1e-9;

// A relative comparison: 1 and 1.0000005 are the same, since the difference 5e-7 is within 1e-6 of
// the larger. Two zeros are the same too.
bool same(double a, double b)
{
    return std::abs(a - b) <= SameLength * std::max(std::abs(a), std::abs(b));
}

// Parallel when the sine of the angle between u and v is at most SameLength.
bool parallel(const Point3D& u, const Point3D& v)
{
    return Length(Cross(u, v)) <= SameLength * Length(u) * Length(v);
}

QString polygonName(size_t sides)
{
    switch (sides) {
    case 3: return Facts::tr("triangle");
    case 4: return Facts::tr("quadrilateral");
    case 5: return Facts::tr("pentagon");
    case 6: return Facts::tr("hexagon");
    default: return Facts::tr("%1-gon").arg(sides);
    }
}

// Takes the three sides by value and sorts them, so c is the longest and the test for a right
// angle uses it as the hypotenuse. Sides 1, 1, √2 give a = b and 1 + 1 = 2, so the triangle is
// right isosceles.
QString triangleShape(std::vector<double> sides)
{
    std::ranges::sort(sides);
    const double a = sides[0], b = sides[1], c = sides[2];
    if (same(a, c))
        return Facts::tr("equilateral triangle");
    const bool isosceles = same(a, b) || same(b, c);
    if (same(a * a + b * b, c * c))
        return isosceles ? Facts::tr("right isosceles triangle") : Facts::tr("right triangle");
    return isosceles ? Facts::tr("isosceles triangle") : Facts::tr("scalene triangle");
}

QString quadrilateralShape(const std::vector<Point3D>& p)
{
    // Sides 0 and 2 are opposite, and so are sides 1 and 3.
    const Point3D side[4] = {p[1] - p[0], p[2] - p[1], p[3] - p[2], p[0] - p[3]};
    const bool firstPair = parallel(side[0], side[2]), secondPair = parallel(side[1], side[3]);
    if (firstPair && secondPair) {
        // A parallelogram with equal adjacent sides is a rhombus, and one with equal diagonals has
        // right angles; both together make a square.
        const bool equalSides = same(Length(side[0]), Length(side[1]));
        const bool equalDiagonals = same(Length(p[2] - p[0]), Length(p[3] - p[1]));
        if (equalSides)
            return equalDiagonals ? Facts::tr("square") : Facts::tr("rhombus");
        return equalDiagonals ? Facts::tr("rectangle") : Facts::tr("parallelogram");
    }
    if (firstPair || secondPair) {
        // The legs are the pair that is not parallel: when sides 0 and 2 are parallel, the legs
        // are sides 1 and 3.
        const int leg = firstPair ? 1 : 0;
        return same(Length(side[leg]), Length(side[leg + 2])) ? Facts::tr("isosceles trapezoid") : Facts::tr("trapezoid");
    }
    return polygonName(4);
}

QString shapeOf(const std::vector<Point3D>& p, const std::vector<double>& sides)
{
    const size_t n = p.size();
    if (n == 3)
        return triangleShape(sides);
    if (n == 4)
        return quadrilateralShape(p);
    // Equal sides alone allow a hexagon that is not regular, so every short diagonal (corner j to
    // corner j + 2) must also equal the first one.
    if (n == 6) {
        bool regular = true;
        for (size_t j = 0; j < n; ++j)
            regular = regular && same(sides[j], sides[0]) &&
                      same(Length(p[(j + 2) % n] - p[j]), Length(p[2] - p[0]));
        return regular ? Facts::tr("regular hexagon") : polygonName(6);
    }
    return polygonName(n);
}

}

// When the solid has its own first-edge length, the unit is the drawn length per own length and
// has no name. A drawn edge of 150 with own length 3 gives a unit of 50, so a drawn 100 reads
// 2.000. Solids of revolution use the radius from the base's centroid to its first vertex.
// Polyhedra use edge AB if it exists, else the base's first two vertices.
std::pair<double, QString> UnitOf(const gxObject& solid)
{
    if (solid.OwnFirstEdgeLength > 0) {
        const EdgeRecord& first = solid.Edges[0];
        return {Length(solid.Vertices[first.Vertex2] - solid.Vertices[first.Vertex1]) / solid.OwnFirstEdgeLength, {}};
    }
    const FaceRecord& base = solid.Faces[0];
    if (solid.Kind != 0) {
        Point3D centre;
        for (int32_t j = 0; j < base.Count; ++j)
            centre = centre + solid.Vertices[base.Index[j]];
        centre = (1.0 / base.Count) * centre;
        return {Length(solid.Vertices[base.Index[0]] - centre), Facts::tr("r = radius of the base")};
    }
    const auto named = [&](const QString& label) {
        const auto at = std::ranges::find(solid.VertexLabels, label);
        return at == solid.VertexLabels.end() ? -1 : int32_t(at - solid.VertexLabels.begin());
    };
    int32_t p = base.Index[0], q = base.Index[1];
    const int32_t a = named("A"), b = named("B");
    for (const EdgeRecord& e : solid.Edges)
        if (std::minmax(e.Vertex1, e.Vertex2) == std::minmax(a, b))
            std::tie(p, q) = std::pair(a, b);
    return {Length(solid.Vertices[q] - solid.Vertices[p]),
            "a = " + VertexName(solid, p) + VertexName(solid, q)};
}

namespace {

// Whether both ends of the edge lie clearly on one side of the corners' plane, so that none of
// the corners can lie on it. Only the few edges that meet the plane are then compared with every
// corner, which keeps a fine mesh's facts linear in its size.
bool clearOfPlane(const Point3D& a, const Point3D& b, const Point3D& origin, const Point3D& normal)
{
    const double da = Dot(a - origin, normal), db = Dot(b - origin, normal);
    // The margin grows with the distances involved, so a corner lying on the edge within rounding
    // never makes its edge look clear.
    const double margin = SameLength * (Length(a - origin) + Length(b - origin) + Length(b - a));
    return (da > margin && db > margin) || (da < -margin && db < -margin);
}

// "CC1: CK : KC1 = 1 : 2" for every corner inside an edge whose ends have names, corner by corner.
QStringList ratiosOf(const gxObject& solid, const std::vector<Point3D>& corners, const QStringList& names,
                     const Point3D& normal)
{
    // Keeps only edges with both ends labelled that may carry a corner.
    std::vector<const EdgeRecord*> named;
    for (const EdgeRecord& e : solid.Edges)
        if (solid.VertexLabels.size() > size_t(std::max(e.Vertex1, e.Vertex2)) &&
            !solid.VertexLabels[e.Vertex1].isEmpty() && !solid.VertexLabels[e.Vertex2].isEmpty() &&
            !clearOfPlane(solid.Vertices[e.Vertex1], solid.Vertices[e.Vertex2], corners[0], normal))
            named.push_back(&e);
    QStringList ratios;
    for (size_t k = 0; k < corners.size(); ++k)
        for (const EdgeRecord* e : named) {
            const Point3D a = solid.Vertices[e->Vertex1], b = solid.Vertices[e->Vertex2];
            // t is the corner's share along the edge from Vertex1. Corners at an end (within
            // SameLength) or off the edge's line are skipped; a corner a third of the way along
            // gives t = 1/3.
            const double t = Dot(corners[k] - a, b - a) / Dot(b - a, b - a);
            if (t <= SameLength || t >= 1 - SameLength ||
                Length(a + t * (b - a) - corners[k]) > SameLength * Length(b - a))
                continue;
            const auto [from, to] = TextbookEnds(solid, *e);
            ratios << from + to + ": " + EdgeRatioText(solid, *e, t, names[k]);
        }
    return ratios;
}

QString number(double v)
{
    return QString::number(v, 'f', 3);
}

// The exact form of one fact where the facts have exact forms.
std::optional<Radical> exactPart(const std::optional<ExactFacts>& exact, Radical ExactFacts::*fact)
{
    return exact ? std::optional((*exact).*fact) : std::nullopt;
}

std::optional<Radical> exactPart(const std::optional<ExactFacts>& exact, std::vector<Radical> ExactFacts::*list, size_t j)
{
    return exact ? std::optional(((*exact).*list)[j]) : std::nullopt;
}

}

// Orders the two labels by string comparison, so C1 and C give C then C1.
std::pair<QString, QString> TextbookEnds(const gxObject& solid, const EdgeRecord& e)
{
    const QString first = solid.VertexLabels[e.Vertex1], second = solid.VertexLabels[e.Vertex2];
    return second < first ? std::pair(second, first) : std::pair(first, second);
}

QString EdgeRatioText(const gxObject& solid, const EdgeRecord& edge, double t, const QString& point)
{
    const auto [from, to] = TextbookEnds(solid, edge);
    // The ratio is written from the first textbook end. When that end is Vertex2, the share from
    // it is 1 - t. With C1 as Vertex1, C as Vertex2 and t = 2/3, the share from C is 1/3, giving
    // "CK : KC1 = 1 : 2".
    const bool swapped = from != solid.VertexLabels[edge.Vertex1];
    return QString("%1%2 : %2%3 = %4").arg(from, point, to, RatioText(swapped ? 1 - t : t));
}

QString RatioText(double t)
{
    // With t = 0.4 the ratio is 2/3. n = 1 gives m = 1 and 1/2, n = 2 gives m = 1 and 1/3, and n =
    // 3 gives m = 2 and 2/5 = 0.4, so the result is "2 : 3". A t of 0 finds no m of at least 1 and
    // prints "0.000 : 1".
    const double ratio = t / (1 - t);
    // The first n that has an m is the ratio's lowest terms.
    for (int n = 1; n <= LargestRatioTerm && ratio * n <= LargestRatioTerm + 0.5; ++n) {
        const long m = std::lround(ratio * n);
        if (m >= 1 && std::abs(double(m) / double(m + n) - t) <= SameShare)
            return QString("%1 : %2").arg(m).arg(n);
    }
    return number(ratio) + " : 1";
}

namespace {

// The sides, perimeter and area of a polygon of corners, in units.
void measurePolygon(SectionFacts& facts, const std::vector<Point3D>& p, double unit)
{
    // Twice the area is the summed cross products of the fan from p[0], which works for a flat
    // polygon lying anywhere in space. The corners of a unit square sum to a vector of length 2,
    // for an area of 1.
    Point3D twiceArea;
    for (size_t j = 0; j < p.size(); ++j) {
        const Point3D& next = p[(j + 1) % p.size()];
        facts.Sides.push_back(Length(next - p[j]) / unit);
        facts.Perimeter += facts.Sides.back();
        twiceArea = twiceArea + Cross(p[j] - p[0], next - p[0]);
    }
    facts.Area = 0.5 * Length(twiceArea) / (unit * unit);
}

// The unit normal of the polygon's plane.
Point3D normalOf(const std::vector<Point3D>& p)
{
    // The same fan sum as above, scaled to length 1, so the normal's direction follows the order
    // in which the corners turn.
    Point3D twiceArea;
    for (size_t j = 1; j + 1 < p.size(); ++j)
        twiceArea = twiceArea + Cross(p[j] - p[0], p[j + 1] - p[0]);
    return (1 / Length(twiceArea)) * twiceArea;
}

// A solid of revolution is cut as its true surface is, not as the many-sided drawing of it.
void describeCurved(SectionFacts& facts, const gxObject& solid, const Plane& plane, double unit)
{
    const std::optional<CurvedSection> curved = CurvedSectionOf(solid, plane);
    // With no true-surface section the shape stays unnamed and nothing is measured here.
    if (!curved)
        return;
    facts.Shape = CurvedSectionName(curved->kind);
    // Triangles, rectangles and trapezoids have corners and are measured and named as polygons.
    // Curves take their figures from the CurvedSection, divided by the unit once, or by its square
    // for area.
    if (!curved->corners.empty()) {
        measurePolygon(facts, curved->corners, unit);
        facts.CornerNames = CornerNames(solid, curved->corners, {solid.PickedPoints, size_t(solid.PickedCount)},
                                        PickedNames(solid));
        return;
    }
    facts.SemiAxes = {curved->semiMajor / unit, curved->semiMinor / unit};
    for (const double chord : curved->chords)
        facts.Chords.push_back(chord / unit);
    facts.SegmentHeight = curved->height / unit;
    facts.Perimeter = curved->perimeter / unit;
    facts.Area = curved->area / (unit * unit);
}

// The side of the plane that holds the first named vertex off it, +1 or -1 as the plane's sign.
double firstSide(const gxObject& solid, const Plane& plane, double near)
{
    // Vertices within near of the plane cannot tell a side, so they are skipped. With no named
    // vertex off the plane, side 1 is the negative side.
    for (size_t v = 0; v < solid.VertexLabels.size(); ++v)
        if (!solid.VertexLabels[v].isEmpty() && std::abs(PlaneValue(plane, solid.Vertices[v])) > near)
            return PlaneValue(plane, solid.Vertices[v]) > 0 ? 1 : -1;
    return -1;
}

// The angles, distances, volumes and projection; the plane's normal is a unit one.
void measureCut(SectionFacts& facts, const gxObject& solid, const Plane& plane, double unit)
{
    const Point3D normal{plane.a, plane.b, plane.c};
    const Point3D baseNormal = FaceNormal(solid, 0);
    facts.BaseAngle = AngleBetweenPlanes(normal, baseNormal);
    // The plane's normal has length 1, so the dot product's size is the cosine of the angle with
    // the base, and the area scales by it.
    facts.ProjectedArea = facts.Area * std::abs(Dot(normal, baseNormal));
    // Face angles are listed only for polyhedra.
    if (solid.Kind == 0) {
        facts.BaseName = FaceName(solid, 0);
        for (int32_t face = 1; face < solid.FaceCount; ++face)
            facts.FaceAngles.push_back({FaceName(solid, face), AngleBetweenPlanes(normal, FaceNormal(solid, face))});
    }
    // In the plane within what the section's own rounding allows.
    const double near = SameLength * unit;
    const double side1 = firstSide(solid, plane, near);
    for (size_t v = 0; v < solid.VertexLabels.size(); ++v) {
        if (solid.VertexLabels[v].isEmpty())
            continue;
        const double signedDistance = PlaneValue(plane, solid.Vertices[v]);
        const bool in = std::abs(signedDistance) <= near;
        // Side 0 is in the plane, side 1 holds the same sign as the first named vertex off the
        // plane, and side 2 is the other.
        facts.Distances.push_back({solid.VertexLabels[v], in ? 0 : std::abs(signedDistance) / unit,
                                   in ? 0 : signedDistance * side1 > 0 ? 1 : 2});
    }
    const std::array<double, 2> volumes = VolumesOfCut(solid, plane);
    const double cube = unit * unit * unit;
    // Orders the volumes so that Volumes[0] belongs to side 1: volumes[0] comes first when side 1
    // is the negative side, volumes[1] otherwise.
    facts.Volumes = side1 < 0 ? std::array{volumes[0] / cube, volumes[1] / cube}
                              : std::array{volumes[1] / cube, volumes[0] / cube};
}

}

QString ShapeFamilyOf(const gxObject& cut, const Plane& plane)
{
    // Fewer than three corners make no figure; a curve with no kind also gives an empty name.
    if (cut.SectionCount < 3)
        return {};
    if (cut.Kind == 0)
        return polygonName(size_t(cut.SectionCount));
    const std::optional<CurvedSection::Kind> kind = CurvedKindOf(cut, plane);
    return kind ? CurvedSectionName(*kind) : QString();
}

// Needs a drawn section of at least three corners and a cutting plane. ExactFactsOf comes last
// because it uses the decimal volumes to decide which exact volume is side 1's.
std::optional<SectionFacts> FactsOf(const gxObject& solid)
{
    const std::optional<Plane> plane = CuttingPlane(solid);
    if (solid.SectionCount < 3 || !plane)
        return std::nullopt;
    const std::vector<Point3D> p(solid.SectionPolygon.begin(), solid.SectionPolygon.begin() + solid.SectionCount);
    const auto [unit, unitName] = UnitOf(solid);
    SectionFacts facts;
    facts.Unit = unitName;
    facts.Family = ShapeFamilyOf(solid, *plane);
    if (solid.Kind != 0) {
        describeCurved(facts, solid, *plane, unit);
    } else {
        measurePolygon(facts, p, unit);
        facts.Shape = shapeOf(p, facts.Sides);
        facts.CornerNames = SectionCornerNames(solid);
        facts.Ratios = ratiosOf(solid, p, facts.CornerNames, normalOf(p));
    }
    const double l = NormalLength(*plane);
    // Dividing by the normal's length makes PlaneValue a signed distance in measureCut.
    measureCut(facts, solid, {plane->a / l, plane->b / l, plane->c / l, plane->d / l}, unit);
    facts.Exact = ExactFactsOf(solid, facts, unit);
    return facts;
}

QStringList FactsText(const gxObject& solid)
{
    const std::optional<SectionFacts> facts = FactsOf(solid);
    if (!facts)
        return {Facts::tr("No section yet."), Facts::tr("Click three points on the solid: on vertices, edges or faces.")};
    // A solid of given sizes is measured in its own lengths, which need no name.
    const bool ownLengths = facts->Unit.isEmpty();
    const QString u = ownLengths ? QString() : " " + facts->Unit.left(1);
    QStringList lines{Facts::tr("Shape: %1").arg(facts->Shape)};
    if (!ownLengths)
        lines << Facts::tr("Unit: %1").arg(facts->Unit);
    const std::optional<ExactFacts>& exact = facts->Exact;
    const QStringList& names = facts->CornerNames;
    // A polygon with more than MaxListedSides corners gets only a count. Otherwise side j is named
    // from corner j to corner j + 1.
    if (names.size() > MaxListedSides) {
        lines << Facts::tr("Sides: %1, too many to list").arg(names.size());
    } else if (!names.isEmpty()) {
        lines << Facts::tr("Sides:");
        for (qsizetype j = 0; j < names.size(); ++j)
            lines << QString("  %1%2 = %3%4").arg(names[j], names[(j + 1) % names.size()],
                                                   WithExact(exactPart(exact, &ExactFacts::Sides, j),
                                                             number(facts->Sides[j]), u),
                                                   u);
    }
    // Semi-axes exist only for circles and ellipses; a circle stores its radius as both, so the
    // equal case prints a radius.
    if (facts->SemiAxes[0] > 0)
        lines << (facts->SemiAxes[0] == facts->SemiAxes[1]
                      ? Facts::tr("Radius: %1%2").arg(number(facts->SemiAxes[0]), u)
                      : Facts::tr("Semi-axes: %1%3 and %2%3").arg(number(facts->SemiAxes[0]), number(facts->SemiAxes[1]), u));
    for (const double chord : facts->Chords)
        lines << Facts::tr("Chord: %1%2").arg(number(chord), u);
    // A height is shown only for a segment cut off by one base, with no semi-axes.
    if (facts->Chords.size() == 1 && facts->SemiAxes[0] == 0)
        lines << Facts::tr("Height: %1%2").arg(number(facts->SegmentHeight), u);
    lines << Facts::tr("Perimeter: %1%2").arg(WithExact(exact ? exact->Perimeter : std::nullopt, number(facts->Perimeter), u), u);
    lines << AreaLine(*facts);
    if (!facts->Ratios.isEmpty())
        lines << Facts::tr("Edges cut:");
    for (const QString& ratio : facts->Ratios)
        lines << "  " + ratio;
    return lines + MeasureLines(*facts);
}

QString AreaLine(const SectionFacts& facts)
{
    // The unit letter with a superscript 2, or nothing for a solid measured in its own lengths.
    const QString square = facts.Unit.isEmpty() ? QString() : " " + facts.Unit.left(1) + "\u00b2";
    return Facts::tr("Area: %1%2").arg(WithExact(exactPart(facts.Exact, &ExactFacts::Area), number(facts.Area), square), square);
}

QString BaseAngleLine(const SectionFacts& facts)
{
    const QString angle = AngleWithExact(exactPart(facts.Exact, &ExactFacts::BaseCosine), facts.BaseAngle);
    return facts.BaseName.isEmpty() ? Facts::tr("Angle with the base: %1").arg(angle)
                                    : Facts::tr("Angle with the base %1: %2").arg(facts.BaseName, angle);
}

QStringList MeasureLines(const SectionFacts& facts)
{
    const bool ownLengths = facts.Unit.isEmpty();
    const QString u = ownLengths ? QString() : " " + facts.Unit.left(1);
    // Appends the superscript to the unit letter; a solid measured in its own lengths gets
    // neither.
    const auto power = [&](const char* superscript) { return ownLengths ? QString() : u + QString::fromUtf8(superscript); };
    const std::optional<ExactFacts>& exact = facts.Exact;
    QStringList lines{BaseAngleLine(facts)};
    // Face angles are not listed at all when there are more faces than MaxListedSides.
    if (qsizetype(facts.FaceAngles.size()) <= MaxListedSides)
        for (size_t f = 0; f < facts.FaceAngles.size(); ++f)
            lines << Facts::tr("Angle with the face %1: %2")
                         .arg(facts.FaceAngles[f].Face,
                              AngleWithExact(exactPart(exact, &ExactFacts::FaceCosines, f), facts.FaceAngles[f].Degrees));
    if (exact) {
        lines << Facts::tr("Plane: %1").arg(exact->Equation);
        lines << Facts::tr("Frame: %1").arg(exact->Frame);
    }
    const bool listDistances = qsizetype(facts.Distances.size()) <= MaxListedVertices;
    if (!listDistances) {
        lines << Facts::tr("Distances from the plane: %n vertices, too many to list", nullptr,
                           int(facts.Distances.size()));
    } else if (!facts.Distances.empty()) {
        // The heading names the first vertex on side 1, so the reader can tell which side the
        // volumes mean.
        const auto first = std::ranges::find(facts.Distances, 1, &SectionFacts::Distance::Side);
        lines << (first == facts.Distances.end() ? Facts::tr("Distances from the plane:")
                                                 : Facts::tr("Distances from the plane (side 1 holds %1):").arg(first->Vertex));
        for (size_t v = 0; v < facts.Distances.size(); ++v) {
            const SectionFacts::Distance& d = facts.Distances[v];
            lines << (d.Side == 0 ? Facts::tr("  %1: 0, in the plane").arg(d.Vertex)
                                  : Facts::tr("  %1: %2%3, side %4")
                                        .arg(d.Vertex, WithExact(exactPart(exact, &ExactFacts::Distances, v), number(d.Length), u), u)
                                        .arg(d.Side));
        }
    }
    const QString cube = power("\u00b3");
    lines << Facts::tr("Volumes: %1%3 on side 1, %2%3 on side 2")
                 .arg(WithExact(exact ? std::optional(exact->Volumes[0]) : std::nullopt, number(facts.Volumes[0]), cube),
                      WithExact(exact ? std::optional(exact->Volumes[1]) : std::nullopt, number(facts.Volumes[1]), cube), cube);
    // Without exact forms, side 1's share of the total goes through RatioText: volumes 1 and 5
    // give a share of 1/6, which first matches at n = 5 as "1 : 5".
    lines << Facts::tr("Ratio of the volumes: %1").arg(exact ? ExactRatioText(exact->Volumes[0], exact->Volumes[1])
                                                            : RatioText(facts.Volumes[0] / (facts.Volumes[0] + facts.Volumes[1])));
    const QString square = power("\u00b2");
    lines << Facts::tr("Projection onto the base: %1%2")
                 .arg(WithExact(exactPart(exact, &ExactFacts::ProjectedArea), number(facts.ProjectedArea), square), square);
    return lines;
}
