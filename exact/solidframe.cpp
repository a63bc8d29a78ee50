#include "exact/solidframe.h"
#include "exact/radical.h"
#include "section/vector3.h"
#include <algorithm>
#include <cmath>

namespace {

// Sizes are given to three decimals, and a point divides an edge in whole numbers up to 100 or so.
constexpr Whole LargestDenominator = 1000;
// A point stands at a simple share of the axes: a third (a pyramid's apex over a triangle), a
// half. A table rounded to 0.333 is not a third, and its solid has no exact form.
constexpr Whole LargestCoordinateDenominator = 100;
// Rotation leaves some 1e-15 of rounding in the vertices; an irrational number that close to a
// fraction of terms up to 1000 is rare, and the whole solid is checked against the frame read.
constexpr double Reading = 1e-10;
constexpr double Agreement = 1e-9;

std::optional<Rational> fraction(double x, Whole largestDenominator = LargestDenominator)
{
    return RecogniseRational(x, largestDenominator, Reading);
}

std::optional<Coords> readCoords(const std::array<Point3D, 3>& axes, const Point3D& corner, const Point3D& p)
{
    const double volume = Dot(axes[0], Cross(axes[1], axes[2]));
    const Point3D d = p - corner;
    Coords c;
    for (int i = 0; i < 3; ++i) {
        const std::optional<Rational> r =
            fraction(Dot(d, Cross(axes[(i + 1) % 3], axes[(i + 2) % 3])) / volume, LargestCoordinateDenominator);
        if (!r)
            return std::nullopt;
        c[i] = *r;
    }
    return c;
}

// The Gram matrix in units²: the base axes' lengths are sizes (or multiples of the first), the
// angle between them a fraction of the first's square, and the height at right angles to both.
std::optional<Gram> readGram(const std::array<Point3D, 3>& axes, double unit)
{
    const double first = Dot(axes[0], axes[0]) / (unit * unit);
    const std::optional<Rational> firstLength = fraction(std::sqrt(first));
    if (!firstLength)
        return std::nullopt;
    Gram g;
    g[0][0] = *firstLength * *firstLength;
    for (int i = 1; i < 3; ++i) {
        const double square = Dot(axes[i], axes[i]) / (unit * unit);
        if (const std::optional<Rational> length = fraction(std::sqrt(square)))
            g[i][i] = *length * *length;
        else if (const std::optional<Rational> share = fraction(square / first))
            g[i][i] = *share * g[0][0];
        else
            return std::nullopt;
    }
    const std::optional<Rational> slant = fraction(Dot(axes[0], axes[1]) / (unit * unit) / first);
    if (!slant)
        return std::nullopt;
    g[0][1] = g[1][0] = *slant * g[0][0];
    return g;
}

Rational dotIn(const Gram& g, const Coords& u, const Coords& v)
{
    Rational sum;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            sum += u[i] * g[i][j] * v[j];
    return sum;
}

// Every edge's length as the frame gives it against the solid's own: the check that the frame
// read is the solid's.
bool agrees(const SolidFrame& f, const gxObject& solid, double unit)
{
    for (const EdgeRecord& e : solid.Edges) {
        const Coords& p = f.Vertices[e.Vertex1];
        const Coords& q = f.Vertices[e.Vertex2];
        const Coords d{q[0] - p[0], q[1] - p[1], q[2] - p[2]};
        const Point3D m = solid.Vertices[e.Vertex2] - solid.Vertices[e.Vertex1];
        const double measured = Dot(m, m) / (unit * unit);
        if (std::abs(dotIn(f.G, d, d).toDouble() - measured) > Agreement * measured)
            return false;
    }
    return true;
}

// Lengths along axes at right angles with rational lengths: B of a cuboid at (AB, 0, 0).
void makeCartesian(SolidFrame& f)
{
    if (!f.G[0][1].isZero())
        return;
    std::array<Rational, 3> lengths;
    for (int i = 0; i < 3; ++i) {
        const Radical root = SqrtOf(f.G[i][i]);
        if (!root.isRational())
            return;
        lengths[i] = root.coefficient();
    }
    for (Coords& c : f.Vertices)
        for (int i = 0; i < 3; ++i)
            c[i] = c[i] * lengths[i];
    for (int i = 0; i < 3; ++i) {
        f.Axes[i] = (1 / lengths[i].toDouble()) * f.Axes[i];
        f.G[i][i] = 1;
    }
    f.Cartesian = true;
}

int32_t vertexNamed(const gxObject& solid, const char* name, int32_t otherwise)
{
    const auto at = std::ranges::find(solid.VertexLabels, QString(name));
    return at == solid.VertexLabels.end() ? otherwise : int32_t(at - solid.VertexLabels.begin());
}

}

std::optional<SolidFrame> FrameOf(const gxObject& solid, double unit)
{
    if (solid.Kind != 0 || solid.FaceCount < 4)
        return std::nullopt;
    const FaceRecord& base = solid.Faces[0];
    SolidFrame f;
    f.Origin = vertexNamed(solid, "A", base.Index[0]);
    const auto at = std::find(base.Index, base.Index + base.Count, f.Origin);
    if (at == base.Index + base.Count)
        return std::nullopt;
    const int32_t k = int32_t(at - base.Index);
    int32_t x = base.Index[(k + 1) % base.Count], y = base.Index[(k + base.Count - 1) % base.Count];
    if (y == vertexNamed(solid, "B", -1))
        std::swap(x, y);
    f.Corner = solid.Vertices[f.Origin];
    const Point3D ex = solid.Vertices[x] - f.Corner, ey = solid.Vertices[y] - f.Corner;
    const Point3D up = Cross(ex, ey);
    const Point3D normal = (1 / Length(up)) * up;
    double height = 0;
    for (const Point3D& v : solid.Vertices)
        if (std::abs(Dot(v - f.Corner, normal)) > std::abs(height))
            height = Dot(v - f.Corner, normal);
    f.Axes = {ex, ey, height * normal};
    f.AxisEnds = {x, y, -1};
    for (int32_t v = 0; v < solid.VertexCount; ++v)
        if (Length(solid.Vertices[v] - f.Corner - f.Axes[2]) <= Agreement * Length(f.Axes[2]))
            f.AxisEnds[2] = v;
    const std::optional<Gram> g = readGram(f.Axes, unit);
    if (!g)
        return std::nullopt;
    f.G = *g;
    for (const Point3D& v : solid.Vertices) {
        const std::optional<Coords> c = readCoords(f.Axes, f.Corner, v);
        if (!c)
            return std::nullopt;
        f.Vertices.push_back(*c);
    }
    try {
        if (!agrees(f, solid, unit))
            return std::nullopt;
        makeCartesian(f);
    } catch (const NoExactForm&) {
        return std::nullopt;
    }
    return f;
}

std::optional<Coords> CoordsOf(const SolidFrame& frame, const gxObject& solid, const PointRef& place)
{
    switch (place.kind) {
    case PointRef::Kind::Vertex:
        return frame.Vertices[place.index];
    case PointRef::Kind::Edge: {
        const std::optional<Rational> t = fraction(place.t);
        if (!t)
            return std::nullopt;
        const EdgeRecord& e = solid.Edges[place.index];
        const Coords& p = frame.Vertices[e.Vertex1];
        const Coords& q = frame.Vertices[e.Vertex2];
        return Coords{p[0] + *t * (q[0] - p[0]), p[1] + *t * (q[1] - p[1]), p[2] + *t * (q[2] - p[2])};
    }
    case PointRef::Kind::Face:
        return readCoords(frame.Axes, frame.Corner, place.point);
    case PointRef::Kind::Rim:
    case PointRef::Kind::Side:
    case PointRef::Kind::Centre:
        // Places of a round solid's true surface: a round solid has no rational frame.
        return std::nullopt;
    }
    return std::nullopt;
}

Point3D ModelPoint(const SolidFrame& frame, const Coords& c)
{
    return frame.Corner + c[0].toDouble() * frame.Axes[0] + c[1].toDouble() * frame.Axes[1] +
           c[2].toDouble() * frame.Axes[2];
}
