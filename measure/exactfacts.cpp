/*
 * Computes a section's facts in closed form, to stand beside the decimal ones. ExactSectionOf
 * rebuilds the cutting plane exactly in the solid's frame from the picked points and the plane's
 * reference points. ExactFactsOf then intersects that plane with the solid's edges and matches the
 * exact meeting points to the drawn polygon, corner by corner. It measures sides, perimeter, area,
 * angles, vertex distances and volumes with the frame's Gram form. Where any step has no exact
 * form (no frame, a point without coordinates, a NoExactForm thrown by the arithmetic, or corners
 * that disagree with the drawn ones) the result is none, and callers show decimals alone.
 */
#include "measure/exactfacts.h"
#include "measure/sectionfacts.h"
#include "names/labels.h"
#include "section/vector3.h"
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// Gives tr() a translation context for this file's strings.
struct Facts {
    Q_DECLARE_TR_FUNCTIONS(Facts)
};

// A corner found exactly is the drawn one when it lies this close, as a share of the unit: far
// above the drawing's rounding, far below any two corners' distance.
constexpr double SameCorner = 1e-6;

// The point at share t of the way from p to q, in rational arithmetic: t = 0 gives p, t = 1 gives
// q, t = 1/2 the midpoint.
Coords between(const Coords& p, const Coords& q, const Rational& t)
{
    return {p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]), p[2] + t * (q[2] - p[2])};
}

// Where the plane meets the solid's edges, each place once.
std::vector<Coords> meetings(const gxObject& solid, const SolidFrame& frame, const ExactPlane& plane)
{
    std::vector<Coords> found;
    // Keeps found free of repeats, because a vertex on the plane is met once by every edge through
    // it. A cube corner on the plane would otherwise be added three times and fail cornersOf's
    // count.
    const auto add = [&](const Coords& c) {
        if (std::ranges::find(found, c) == found.end())
            found.push_back(c);
    };
    for (const EdgeRecord& e : solid.Edges) {
        const Coords& p = frame.Vertices[e.Vertex1];
        const Coords& q = frame.Vertices[e.Vertex2];
        // The plane's value is signed: zero on the plane, and opposite signs on opposite sides.
        const Rational vp = PlaneValueAt(plane, p), vq = PlaneValueAt(plane, q);
        if (vp.isZero())
            add(p);
        if (vq.isZero())
            add(q);
        // Only ends on strictly opposite sides give an inner crossing; an end on the plane makes
        // the product zero and was added above. With vp = 2 and vq = -1, t = 2/(2+1) = 2/3, where
        // the linear value 2 + (2/3)(-3) reaches 0.
        if (vp.sign() * vq.sign() < 0)
            add(between(p, q, vp / (vp - vq)));
    }
    return found;
}

// The section's corners exactly, in the order of the drawn ones; none where they differ.
std::optional<std::vector<Coords>> cornersOf(const gxObject& solid, const SolidFrame& frame, const ExactPlane& plane,
                                             double unit)
{
    const std::vector<Coords> found = meetings(solid, frame, plane);
    // A different number of exact meetings than drawn corners means the exact and drawn sections
    // are not the same figure.
    if (found.size() != size_t(solid.SectionCount))
        return std::nullopt;
    std::vector<Coords> corners;
    for (int32_t j = 0; j < solid.SectionCount; ++j) {
        const Point3D& drawn = solid.SectionPolygon[j];
        // Pairs each drawn corner with the exact meeting nearest to it in model space, so the
        // exact corners keep the drawn order. That order is what lets Sides run parallel to the
        // decimal sides.
        const auto nearest = std::ranges::min_element(found, {}, [&](const Coords& c) { return Length(ModelPoint(frame, c) - drawn); });
        if (Length(ModelPoint(frame, *nearest) - drawn) > SameCorner * unit)
            return std::nullopt;
        corners.push_back(*nearest);
    }
    return corners;
}

// Adds the sides one by one. Once SumOf gives no single radical, sum stays empty and the remaining
// sides are not added, so the perimeter then has no exact form.
std::optional<Radical> perimeterOf(const std::vector<Radical>& sides)
{
    std::optional<Radical> sum = Radical();
    for (const Radical& side : sides)
        if (sum)
            sum = SumOf(*sum, side);
    return sum;
}

}

// Needs a completed plane and an exact frame. The plane is then defined, as PlaneBy says, through
// the picked points' exact coordinates together with the plane's reference points.
std::optional<ExactSection> ExactSectionOf(const gxObject& solid, double unit)
{
    if (!solid.PlaneComplete())
        return std::nullopt;
    std::optional<SolidFrame> frame = FrameOf(solid, unit);
    if (!frame)
        return std::nullopt;
    try {
        // All or nothing: a single place without exact coordinates makes the whole list empty.
        const auto coordsOf = [&](std::span<const PointRef> places) -> std::optional<std::vector<Coords>> {
            std::vector<Coords> all;
            for (const PointRef& place : places) {
                const std::optional<Coords> c = CoordsOf(*frame, solid, place);
                if (!c)
                    return std::nullopt;
                all.push_back(*c);
            }
            return all;
        };
        const auto through = coordsOf(std::span(solid.PickedRefs, size_t(solid.PickedCount)));
        const auto reference = coordsOf(solid.PlaneReference);
        if (!through || !reference)
            return std::nullopt;
        const std::optional<ExactPlane> plane = DefinedPlaneThrough(frame->G, solid.PlaneBy, *through, *reference);
        if (!plane)
            return std::nullopt;
        return ExactSection{std::move(*frame), *plane};
    } catch (const NoExactForm&) {
        return std::nullopt;
    }
}

// Every list is built in the same order and with the same filters as the decimal facts, so index j
// here matches index j there. Face 0 is the base, and faces 1 onward go in FaceCosines. Distances
// cover only labelled vertices.
std::optional<ExactFacts> ExactFactsOf(const gxObject& solid, const SectionFacts& facts, double unit)
{
    std::optional<ExactSection> section = ExactSectionOf(solid, unit);
    if (!section)
        return std::nullopt;
    try {
        const SolidFrame& frame = section->Frame;
        const ExactPlane& plane = section->Plane;
        const Gram& g = frame.G;
        const std::optional<std::vector<Coords>> corners = cornersOf(solid, frame, plane, unit);
        if (!corners)
            return std::nullopt;
        ExactFacts exact;
        for (size_t j = 0; j < corners->size(); ++j)
            exact.Sides.push_back(DistanceBetween(g, (*corners)[j], (*corners)[(j + 1) % corners->size()]));
        exact.Perimeter = perimeterOf(exact.Sides);
        exact.Area = AreaOf(g, *corners);
        exact.BaseCosine = CosineBetweenPlanes(g, plane, FacePlane(frame, solid, 0));
        for (int32_t f = 1; f < solid.FaceCount; ++f)
            exact.FaceCosines.push_back(CosineBetweenPlanes(g, plane, FacePlane(frame, solid, f)));
        for (size_t v = 0; v < solid.VertexLabels.size(); ++v)
            if (!solid.VertexLabels[v].isEmpty())
                exact.Distances.push_back(DistanceToPlane(g, plane, frame.Vertices[v]));
        const std::array<Radical, 2> volumes = VolumesOfCut(frame, solid, plane);
        // Side 1 is the decimals' choice; the parts' sizes tell which exact volume is which.
        const bool swapped = std::abs(volumes[0].toDouble() - facts.Volumes[0]) > std::abs(volumes[1].toDouble() - facts.Volumes[0]);
        exact.Volumes = swapped ? std::array{volumes[1], volumes[0]} : volumes;
        exact.ProjectedArea = exact.Area * exact.BaseCosine;
        exact.Equation = EquationText(plane);
        exact.Frame = FrameText(solid, frame);
        return exact;
    } catch (const NoExactForm&) {
        return std::nullopt;
    }
}

// Shows the decimal alone when there is no exact form or the exact value is a whole number (a
// rational with denominator 1). Otherwise the radical and its unit come before " = " and the
// decimal.
QString WithExact(const std::optional<Radical>& exact, const QString& decimal, const QString& unit)
{
    if (!exact || (exact->isRational() && exact->coefficient().den() == 1))
        return decimal;
    return RadicalText(*exact) + unit + " = " + decimal;
}

// The listed squares are the squares of the cosines (or sines) of 0°, 30°, 45°, 60° and 90°. For
// example, a cosine of √2/2 squares to 1/2, so only the degrees are shown.
QString AngleWithExact(const std::optional<Radical>& value, double degrees, const char* function)
{
    const QString decimal = QString::number(degrees, 'f', 2) + QString::fromUtf8("\u00b0");
    if (!value)
        return decimal;
    const Rational square = value->square();
    for (const Rational plain : {Rational(0), Rational(1, 4), Rational(1, 2), Rational(3, 4), Rational(1)})
        if (square == plain)
            return decimal;
    return QString(function) + "(" + RadicalText(*value) + ") = " + decimal;
}

// Terms with a zero coefficient are skipped, and a coefficient of size 1 shows only its sign. The
// first term takes a bare minus, later ones " + " or " - ". With n = (4, -1, 0) and k = 12 this
// gives "4x - y = 12".
QString EquationText(const ExactPlane& plane)
{
    QString text;
    const char* axes[3] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        const Whole c = plane.n[i].num();
        if (c == 0)
            continue;
        const Whole size = c < 0 ? -c : c;
        text += text.isEmpty() ? (c < 0 ? "-" : "") : (c < 0 ? " - " : " + ");
        text += (size == 1 ? QString() : WholeText(size)) + axes[i];
    }
    return text + " = " + WholeText(plane.k.num());
}

// An axis end below zero stands for the height, which has no vertex to name. A frame that is not
// Cartesian is worded as one whose axis vectors are the units.
QString FrameText(const gxObject& solid, const SolidFrame& frame)
{
    const QString origin = VertexName(solid, frame.Origin);
    const auto axis = [&](int i) {
        return frame.AxisEnds[i] < 0 ? Facts::tr("the height") : origin + VertexName(solid, frame.AxisEnds[i]);
    };
    return frame.Cartesian
               ? Facts::tr("%1 at the origin, x along %2, y along %3, z along %4").arg(origin, axis(0), axis(1), axis(2))
               : Facts::tr("%1 at the origin, the vectors %2, %3 and %4 as the units of x, y and z")
                     .arg(origin, axis(0), axis(1), axis(2));
}

QString ExactRatioText(const Radical& first, const Radical& second)
{
    // The parts' volumes are multiples of one volume element, so their ratio is a fraction.
    if (second.coefficient().isZero())
        return "1 : 0";
    // With coefficients 1 and 5 the quotient is 1/5, read as "1 : 5".
    const Rational ratio = first.coefficient() / second.coefficient();
    return WholeText(ratio.num()) + " : " + WholeText(ratio.den());
}
