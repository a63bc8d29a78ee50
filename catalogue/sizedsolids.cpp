/*
 * Turns sizes typed by the user into solids. A table of kinds gives each kind's name, size count
 * and captions. SizesProblem returns a message for sizes it refuses, or an empty string when it
 * accepts them. SizedEntry expects accepted sizes: it computes the vertices in the solid's own
 * lengths, centres them on their box, picks a scale, and puts vertices and faces into the shared
 * generated buffers that its entry points into. SizesText writes sizes as name:values.
 */
#include "catalogue/sizedsolids.h"
#include "catalogue/revolution.h"
#include <QCoreApplication>
#include <cstring>
#include <algorithm>
#include <cmath>
#include <QStringList>
#include <numbers>

namespace {

// Gives the messages a tr() in the SizedSolids context, the same context as the QT_TRANSLATE_NOOP
// marks, so marked captions and built messages are translated together.
struct SizedSolids {
    Q_DECLARE_TR_FUNCTIONS(SizedSolids)
};

using std::numbers::pi;

// InfoOf indexes this table by the SizedKind value, so the rows must stay in the enum's order.
// Captions that are segment names such as AB or AA1 are left unmarked, because they are not
// translated.
constexpr SizedKindInfo Kinds[] = {
    {SizedKind::Cuboid, "cuboid", QT_TRANSLATE_NOOP("SizedSolids", "Cuboid ABCDA1B1C1D1"),
     3, {"a", "b", "c"}, {"AB", "AD", "AA1"}, {3, 4, 5}},
    {SizedKind::Prism, "prism", QT_TRANSLATE_NOOP("SizedSolids", "Regular prism ABC...A1B1C1..."), 3, {"n", "a", "h"},
     {QT_TRANSLATE_NOOP("SizedSolids", "Sides of the base"), QT_TRANSLATE_NOOP("SizedSolids", "Base edge"),
      QT_TRANSLATE_NOOP("SizedSolids", "Height")}, {6, 1, 2}},
    {SizedKind::Pyramid, "pyramid", QT_TRANSLATE_NOOP("SizedSolids", "Regular pyramid SABC..."), 3, {"n", "a", "h"},
     {QT_TRANSLATE_NOOP("SizedSolids", "Sides of the base"), QT_TRANSLATE_NOOP("SizedSolids", "Base edge"),
      QT_TRANSLATE_NOOP("SizedSolids", "Height")}, {4, 6, 4}},
    {SizedKind::Tetrahedron, "tetrahedron", QT_TRANSLATE_NOOP("SizedSolids", "Regular tetrahedron DABC"),
     1, {"a"}, {QT_TRANSLATE_NOOP("SizedSolids", "Edge")}, {2}},
    {SizedKind::Pyramid3SA, "pyramid3sa", QT_TRANSLATE_NOOP("SizedSolids", "Pyramid SABC, SA perpendicular to the base"),
     4, {"a", "b", "c", "sa"},
     {"BC", "CA", "AB", "SA"}, {3, 4, 5, 6}},
    {SizedKind::Frustum, "frustum", QT_TRANSLATE_NOOP("SizedSolids", "Truncated regular pyramid ABC...A1B1C1..."),
     4, {"n", "a", "b", "h"},
     {QT_TRANSLATE_NOOP("SizedSolids", "Sides of the bases"), QT_TRANSLATE_NOOP("SizedSolids", "Lower edge"),
      QT_TRANSLATE_NOOP("SizedSolids", "Upper edge"), QT_TRANSLATE_NOOP("SizedSolids", "Height")}, {4, 2, 1, 3}},
    {SizedKind::Cone, "cone", QT_TRANSLATE_NOOP("SizedSolids", "Cone"),
     2, {"r", "h"}, {QT_TRANSLATE_NOOP("SizedSolids", "Radius"), QT_TRANSLATE_NOOP("SizedSolids", "Height")}, {1, 2}},
    {SizedKind::Cylinder, "cylinder", QT_TRANSLATE_NOOP("SizedSolids", "Cylinder"),
     2, {"r", "h"}, {QT_TRANSLATE_NOOP("SizedSolids", "Radius"), QT_TRANSLATE_NOOP("SizedSolids", "Height")}, {1, 2}},
    {SizedKind::ConeFrustum, "conefrustum", QT_TRANSLATE_NOOP("SizedSolids", "Truncated cone"), 3, {"r1", "r2", "h"},
     {QT_TRANSLATE_NOOP("SizedSolids", "Lower radius"), QT_TRANSLATE_NOOP("SizedSolids", "Upper radius"),
      QT_TRANSLATE_NOOP("SizedSolids", "Height")}, {2, 1, 3}},
};

// For these kinds the first size is a count of base sides, not a length. SizesProblem checks it on
// its own terms, and lengthsProblem is given the sizes after it.
bool hasSides(SizedKind kind)
{
    return kind == SizedKind::Prism || kind == SizedKind::Pyramid || kind == SizedKind::Frustum;
}

// The sizes in words as a sentence names them; the others are segments, named by their ends.
constexpr std::pair<const char*, const char*> SizeNames[] = {
    {"Base edge", QT_TRANSLATE_NOOP("SizedSolids", "the base edge")},
    {"Height", QT_TRANSLATE_NOOP("SizedSolids", "the height")},
    {"Edge", QT_TRANSLATE_NOOP("SizedSolids", "the edge")},
    {"Lower edge", QT_TRANSLATE_NOOP("SizedSolids", "the lower edge")},
    {"Upper edge", QT_TRANSLATE_NOOP("SizedSolids", "the upper edge")},
    {"Radius", QT_TRANSLATE_NOOP("SizedSolids", "the radius")},
    {"Lower radius", QT_TRANSLATE_NOOP("SizedSolids", "the lower radius")},
    {"Upper radius", QT_TRANSLATE_NOOP("SizedSolids", "the upper radius")},
};

// "the base edge", or a segment by its name, "AD".
QString sizeName(const char* caption)
{
    // Compares the untranslated caption by content. A caption missing from the table, such as AA1,
    // comes back unchanged as the segment's name.
    for (const auto& [name, phrase] : SizeNames)
        if (std::strcmp(name, caption) == 0)
            return SizedSolids::tr(phrase);
    return caption;
}

// first is the number of sizes before the lengths, so Captions[first + i] names length i. For
// example, a prism (n, a, h) passes (a, h) with first = 1, and a bad h is reported as "the
// height".
QString lengthsProblem(const SizedKindInfo& info, std::span<const double> lengths)
{
    const int first = info.SizeCount - int(lengths.size());
    // The negated test also catches NaN, since every comparison with NaN is false.
    for (size_t i = 0; i < lengths.size(); ++i)
        if (!(lengths[i] >= MinLength && lengths[i] <= MaxLength))
            return SizedSolids::tr("%1 must be a length from %2 to %3, not %4")
                .arg(sizeName(info.Captions[first + i])).arg(MinLength).arg(MaxLength).arg(lengths[i], 0, 'g', 10);
    // All lengths are compared together, height with base, so both a tall thin solid and a flat
    // wide one are refused. For example, a cylinder with r = 5 and h = 0.2 has its sizes 25 times
    // apart.
    const auto [least, most] = std::ranges::minmax(lengths);
    if (most > MaxSizeRatio * least)
        return SizedSolids::tr("the sizes are more than %1 times apart: the solid would be too flat to draw").arg(MaxSizeRatio);
    return {};
}

// The triangle's sides a = BC, b = CA, c = AB.
QString triangleProblem(double a, double b, double c)
{
    // For example, sides 1, 1, 2 give 2 ≥ 2·(1 − 1e-6), which is refused; sides 3, 4, 5 give 5 <
    // 7·(1 − 1e-6), which is accepted.
    const double longest = std::max({a, b, c});
    // A triangle squeezed to within a millionth of a line has no plane to cut.
    if (longest >= (a + b + c - longest) * (1 - 1e-6))
        return SizedSolids::tr("the base sides make no triangle: each must be shorter than the other two together");
    return {};
}

// The polygon's corners at height y, counter-clockwise seen from above, with radius r about the
// axis. The first corner sits at angle start in the x-(-z) plane.
void appendRing(std::vector<Point3D>& out, int n, double r, double y, double start)
{
    for (int k = 0; k < n; ++k) {
        // Formed anew for every k, so that rounding does not pile up around the ring.
        const double a = start + 2 * pi * k / n;
        out.push_back({r * std::cos(a), y, -r * std::sin(a)});
    }
}

// A regular polygon of edge a, its first edge AB at the front, parallel to x.
void appendPolygon(std::vector<Point3D>& out, int n, double a, double y)
{
    // The circumradius is a / (2 sin(π/n)), and starting at −π/2 − π/n puts corners 0 and 1 on
    // either side of angle −π/2. For example, a square with a = 2 has radius √2, with corner 0 at
    // (x −1, z 1) and corner 1 at (1, 1).
    appendRing(out, n, a / (2 * std::sin(pi / n)), y, -pi / 2 - pi / n);
}

// Faces: the base seen from below, then either the top ring and the sides as quadrilaterals
// (vertices n to 2n - 1 above 0 to n - 1) or the sides as triangles to the apex n.
std::vector<int32_t> faceList(int n, bool withTop)
{
    // With n = 3 and a top, the list is 3,2,1,0 | 3,3,4,5 | 4,0,1,4,3 | 4,1,2,5,4 | 4,2,0,3,5 | 0,
    // which is n + 2 faces. Without a top it has n + 1 faces.
    std::vector<int32_t> f{n};
    for (int k = n - 1; k >= 0; --k)
        f.push_back(k);
    if (withTop) {
        f.push_back(n);
        for (int k = 0; k < n; ++k)
            f.push_back(n + k);
    }
    for (int k = 0; k < n; ++k) {
        // The modulo closes the ring, so the last side joins vertex n − 1 back to 0.
        const int next = (k + 1) % n;
        if (withTop)
            f.insert(f.end(), {4, k, next, n + next, n + k});
        else
            f.insert(f.end(), {3, k, next, n});
    }
    f.push_back(0);
    return f;
}

// The vertices of the solid in its own lengths, base at y = 0.
std::vector<Point3D> verticesOf(const SolidSizes& s)
{
    // Values are read by position, so they must already have passed SizesProblem's count check.
    const std::vector<double>& v = s.Values;
    std::vector<Point3D> p;
    switch (s.Kind) {
    // A at the origin, B at x = a, and D at z = −b; the second pass lifts the same four corners to
    // height c, so A1 is vertex 4 = n + 0.
    case SizedKind::Cuboid:
        for (const double y : {0.0, v[2]})
            p.insert(p.end(), {{0, y, 0}, {v[0], y, 0}, {v[0], y, -v[1]}, {0, y, -v[1]}});
        break;
    case SizedKind::Prism:
        appendPolygon(p, int(v[0]), v[1], 0);
        appendPolygon(p, int(v[0]), v[1], v[2]);
        break;
    case SizedKind::Pyramid:
        appendPolygon(p, int(v[0]), v[1], 0);
        // The apex stands over the polygon's centre, which appendRing puts at x = z = 0.
        p.push_back({0, v[2], 0});
        break;
    case SizedKind::Tetrahedron:
        appendPolygon(p, 3, v[0], 0);
        // a·√(2/3) is the height of a regular tetrahedron with edge a; for a = 2 it is about
        // 1.633.
        p.push_back({0, v[0] * std::sqrt(2.0 / 3), 0});
        break;
    case SizedKind::Pyramid3SA: {
        const double a = v[0], b = v[1], c = v[2];
        // The law of cosines gives the angle at A. With a = 3, b = 4, c = 5 it gives cosA = 0.8,
        // so C = (3.2, 0, −2.4) and BC = 3, with S above A at height sa.
        const double cosA = (b * b + c * c - a * a) / (2 * b * c);
        p.insert(p.end(), {{0, 0, 0}, {c, 0, 0}, {b * cosA, 0, -b * std::sqrt(1 - cosA * cosA)}, {0, v[3], 0}});
        break;
    }
    case SizedKind::Frustum:
        appendPolygon(p, int(v[0]), v[1], 0);
        appendPolygon(p, int(v[0]), v[2], v[3]);
        break;
    case SizedKind::Cone:
        // The cone uses RevolutionSegments corners of radius r, with corner 0 on +x, and then the
        // apex.
        appendRing(p, RevolutionSegments, v[0], 0, 0);
        p.push_back({0, v[1], 0});
        break;
    case SizedKind::Cylinder:
    case SizedKind::ConeFrustum: {
        const bool straight = s.Kind == SizedKind::Cylinder;
        appendRing(p, RevolutionSegments, v[0], 0, 0);
        // A cylinder repeats its radius at height v[1], while a truncated cone uses r2 at height
        // v[2].
        appendRing(p, RevolutionSegments, straight ? v[0] : v[1], straight ? v[1] : v[2], 0);
        break;
    }
    }
    return p;
}

// Centred on the middle of its box, as the catalogue's solids are about the origin.
void centre(std::vector<Point3D>& p)
{
    // This is the middle of the bounding box, not the centroid. A pyramid of height h is therefore
    // shifted down by h/2 whatever its base.
    Point3D low = p[0], high = p[0];
    for (const Point3D& q : p) {
        low = {std::min(low.x, q.x), std::min(low.y, q.y), std::min(low.z, q.z)};
        high = {std::max(high.x, q.x), std::max(high.y, q.y), std::max(high.z, q.z)};
    }
    for (Point3D& q : p)
        q = {q.x - (low.x + high.x) / 2, q.y - (low.y + high.y) / 2, q.z - (low.z + high.z) / 2};
}

// The scale that shows the solid about as large as the catalogue's cube.
float fittingScale(const std::vector<Point3D>& p)
{
    // reach is the largest distance from the origin after centring. For a cuboid 3, 4, 5 it is
    // √12.5 ≈ 3.536, which gives a scale of about 0.735.
    double reach = 0;
    for (const Point3D& q : p)
        reach = std::max(reach, std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z));
    return float(2.6 / reach);
}

}

std::span<const SizedKindInfo> SizedKinds()
{
    return Kinds;
}

const SizedKindInfo& InfoOf(SizedKind kind)
{
    // Correct only while Kinds lists the kinds in enum order.
    return Kinds[size_t(kind)];
}

const SizedKindInfo* SizedKindNamed(QStringView name)
{
    // An exact, case-sensitive match with the text name. nullptr means the name is unknown.
    for (const SizedKindInfo& info : Kinds)
        if (name == QLatin1String(info.Name))
            return &info;
    return nullptr;
}

QString SizesProblem(const SolidSizes& sizes)
{
    const SizedKindInfo& info = InfoOf(sizes.Kind);
    const std::vector<double>& v = sizes.Values;
    // The count is checked first, so the later checks can index v[0] to v[3] without going out of
    // range.
    if (int(v.size()) != info.SizeCount)
        return SizedSolids::tr("a %1 takes %n sizes, not %2", nullptr, info.SizeCount).arg(info.Name).arg(v.size());
    const bool sides = hasSides(sizes.Kind);
    // Refuses a count that is out of range, fractional or NaN, so that int(v[0]) in verticesOf is
    // exact.
    if (sides && !(v[0] >= MinSides && v[0] <= MaxSides && v[0] == std::floor(v[0])))
        return SizedSolids::tr("the number of sides must be a whole number from %1 to %2, not %3")
            .arg(MinSides).arg(MaxSides).arg(v[0]);
    if (QString why = lengthsProblem(info, std::span(v).subspan(sides ? 1 : 0)); !why.isEmpty())
        return why;
    // For this kind, the triangle test is the last check.
    if (sizes.Kind == SizedKind::Pyramid3SA)
        return triangleProblem(v[0], v[1], v[2]);
    // Equal edges are refused as well as a larger upper edge.
    if (sizes.Kind == SizedKind::Frustum && !(v[2] < v[1]))
        return SizedSolids::tr("the upper edge must be shorter than the lower edge");
    if (sizes.Kind == SizedKind::ConeFrustum && !(v[1] < v[0]))
        return SizedSolids::tr("the upper radius must be smaller than the lower radius");
    return {};
}

CatalogueEntry SizedEntry(const SolidSizes& sizes)
{
    std::vector<Point3D> vertices = verticesOf(sizes);
    centre(vertices);
    const float scale = fittingScale(vertices);
    const int32_t count = int32_t(vertices.size());
    // Two-ring kinds keep n vertices per ring, while apex kinds have n base corners plus an apex.
    // A hexagonal prism gives ring 6 and 8 faces; the cone gives ring 50 and 51 faces, the same
    // counts as ConeEntry.
    int32_t ring = count / 2;
    bool withTop = true;
    switch (sizes.Kind) {
    case SizedKind::Pyramid:
    case SizedKind::Tetrahedron:
    case SizedKind::Pyramid3SA:
    case SizedKind::Cone:
        ring = count - 1;
        withTop = false;
        break;
    default:
        break;
    }
    // This replaces whatever another generator left in the buffers. The entry points into them and
    // stays good until the next generator call.
    GeneratedVertices = std::move(vertices);
    GeneratedFaces = faceList(ring, withTop);
    const bool round = sizes.Kind == SizedKind::Cone || sizes.Kind == SizedKind::Cylinder ||
                       sizes.Kind == SizedKind::ConeFrustum;
    // The catalogue's cameras: near for prisms and cylinders, far for pyramids and the cone.
    const int32_t eye = withTop ? (round ? 12 : 8) : 1000;
    // The same kind values as the catalogue's cone (1) and cylinders (2).
    const SolidKind kind = sizes.Kind == SizedKind::Cone ? 1 : round ? 2 : 0;
    return {GeneratedVertices.data(), count, GeneratedFaces, withTop ? ring + 2 : ring + 1, eye, scale,
            0, 0, 0, kind, InfoOf(sizes.Kind).Name, true};
}

QString SizesText(const SolidSizes& sizes)
{
    QStringList values;
    for (const double v : sizes.Values)
        values << QString::number(v, 'g', 10);
    // For example, a cylinder with r = 5 and h = 0.2 is written "cylinder:5,0.2", each value to
    // ten significant digits.
    return QString(InfoOf(sizes.Kind).Name) + ':' + values.join(',');
}
