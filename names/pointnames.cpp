#include "names/pointnames.h"
#include "names/labels.h"
#include "section/vector3.h"
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace {

// Places closer than this share of the solid's size are one place.
constexpr double SamePlace = 1e-7;

// The letters of the section's own corners. P, Q, R name the picked points, S an apex, O a
// centre, and X, Y, Z the construction's auxiliary points: none of them is taken here.
constexpr char16_t CornerLetters[] = u"KLMNTUVW";

double toleranceOf(const gxObject& solid)
{
    double size = 0;
    for (const Point3D& v : solid.Vertices)
        size = std::max(size, Length(v - solid.Vertices.front()));
    return SamePlace * std::max(size, 1.0);
}

// Textbook order: plain letters before indexed ones (D before A1), then the alphabet.
bool comesFirst(const QString& a, const QString& b)
{
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// Places are filed by the cell of a grid of cubes of a given side.
std::array<int64_t, 3> cellOf(const Point3D& p, double side)
{
    return {int64_t(std::floor(p.x / side)), int64_t(std::floor(p.y / side)), int64_t(std::floor(p.z / side))};
}

uint64_t cellKey(const std::array<int64_t, 3>& c)
{
    return uint64_t(c[0]) * 73856093u ^ uint64_t(c[1]) * 19349663u ^ uint64_t(c[2]) * 83492791u;
}

// Cells whose keys collide share a list; the distance decides.
using Cells = std::unordered_map<uint64_t, std::vector<int32_t>>;

// The vertex at a place, found without a look at every vertex: the vertices are filed by the
// cell of a grid as fine as the tolerance, so a vertex near a place is in the place's cell or in
// one of the cells around it.
class VertexGrid {
public:
    VertexGrid(const gxObject& solid, double tolerance) : solid_(solid), tolerance_(tolerance)
    {
        cells_.reserve(solid.Vertices.size());
        for (size_t v = 0; v < solid.Vertices.size(); ++v)
            cells_[cellKey(cellOf(solid.Vertices[v], tolerance_))].push_back(int32_t(v));
    }

    // The first vertex within the tolerance of p, or -1.
    int32_t at(const Point3D& p) const
    {
        const std::array<int64_t, 3> c = cellOf(p, tolerance_);
        int32_t found = -1;
        for (int64_t i = -1; i <= 1; ++i)
            for (int64_t j = -1; j <= 1; ++j)
                for (int64_t k = -1; k <= 1; ++k) {
                    const auto cell = cells_.find(cellKey({c[0] + i, c[1] + j, c[2] + k}));
                    if (cell == cells_.end())
                        continue;
                    for (const int32_t v : cell->second)
                        if ((found < 0 || v < found) && Length(solid_.Vertices[v] - p) <= tolerance_)
                            found = v;
                }
        return found;
    }

private:
    const gxObject& solid_;
    double tolerance_;
    Cells cells_;
};

// The edge a place lies inside, found without a look at every edge: each edge is filed under
// every cell its box (widened by the tolerance) reaches, in a grid as coarse as the longest edge,
// so under a few cells at most, and a place's own cell holds every edge near it.
class EdgeGrid {
public:
    EdgeGrid(const gxObject& solid, double tolerance) : solid_(solid), tolerance_(tolerance)
    {
        side_ = tolerance;
        for (const EdgeRecord& e : solid.Edges)
            side_ = std::max(side_, Length(solid.Vertices[e.Vertex2] - solid.Vertices[e.Vertex1]));
        const Point3D widen{tolerance, tolerance, tolerance};
        for (size_t e = 0; e < solid.Edges.size(); ++e) {
            const Point3D& a = solid.Vertices[solid.Edges[e].Vertex1];
            const Point3D& b = solid.Vertices[solid.Edges[e].Vertex2];
            const Point3D low{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
            const Point3D high{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
            const std::array<int64_t, 3> lo = cellOf(low - widen, side_), hi = cellOf(high + widen, side_);
            for (int64_t i = lo[0]; i <= hi[0]; ++i)
                for (int64_t j = lo[1]; j <= hi[1]; ++j)
                    for (int64_t k = lo[2]; k <= hi[2]; ++k)
                        cells_[cellKey({i, j, k})].push_back(int32_t(e));
        }
    }

    // The edge through p, named from the end that comes first (AB, CC1), or empty. Of several,
    // the first by number.
    QString through(const Point3D& p) const
    {
        const auto cell = cells_.find(cellKey(cellOf(p, side_)));
        if (cell == cells_.end())
            return {};
        for (const int32_t index : cell->second) {
            const EdgeRecord& e = solid_.Edges[index];
            const Point3D a = solid_.Vertices[e.Vertex1], b = solid_.Vertices[e.Vertex2];
            const double t = Dot(p - a, b - a) / Dot(b - a, b - a);
            if (t > 0 && t < 1 && Length(a + t * (b - a) - p) <= tolerance_) {
                const QString from = VertexName(solid_, e.Vertex1), to = VertexName(solid_, e.Vertex2);
                return comesFirst(from, to) ? from + to : to + from;
            }
        }
        return {};
    }

private:
    const gxObject& solid_;
    double tolerance_;
    double side_;
    Cells cells_;
};

// The vertex a place is, or -1: a place on an edge or a face can only be one of its own corners.
int32_t vertexAt(const gxObject& solid, const PointRef& ref, double tolerance)
{
    if (ref.kind == PointRef::Kind::Vertex)
        return ref.index;
    const Point3D p = solid.PointAt(ref);
    const auto near = [&](int32_t v) { return Length(solid.Vertices[v] - p) <= tolerance; };
    if (ref.kind == PointRef::Kind::Edge) {
        const EdgeRecord& e = solid.Edges[ref.index];
        return near(e.Vertex1) ? e.Vertex1 : near(e.Vertex2) ? e.Vertex2 : -1;
    }
    // A place of a round solid's true surface may be any of the drawn vertices.
    if (ref.kind != PointRef::Kind::Face) {
        for (int32_t v = 0; v < solid.VertexCount; ++v)
            if (near(v))
                return v;
        return -1;
    }
    const FaceRecord& f = solid.Faces[ref.index];
    const auto at = std::find_if(f.Index, f.Index + f.Count, near);
    return at == f.Index + f.Count ? -1 : *at;
}

// A corner's name where it is a named vertex or a picked point, else empty. The unnamed vertices
// of a cone's or cylinder's drawing are no points of the true surface, so a corner there is named
// as any other.
QString givenName(const gxObject& solid, const VertexGrid& vertices, const Point3D& p,
                  std::span<const Point3D> picked, const QStringList& pickedNames, double tolerance)
{
    if (const int32_t v = vertices.at(p); v >= 0 && IsNamedVertex(solid, v))
        return solid.VertexLabels[v];
    for (size_t i = 0; i < picked.size(); ++i)
        if (Length(picked[i] - p) <= tolerance)
            return pickedNames[qsizetype(i)];
    return {};
}

// What decides where the walk round the section starts and which way it goes: named corners
// first, by name, then the others by the edge they lie on. Every corner has its own key.
struct WalkKey {
    bool unnamed;
    QString text;
    bool operator<(const WalkKey& o) const
    {
        return unnamed != o.unnamed ? !unnamed : comesFirst(text, o.text);
    }
};

// The names taken are a hash: a big solid has many vertices, and each new name is looked for
// among all of them.
QString nextFreeName(QSet<QString>& used)
{
    for (int round = 0;; ++round)
        for (const char16_t letter : std::u16string_view(CornerLetters)) {
            const QString name = QChar(letter) + (round ? QString::number(round) : QString());
            if (!used.contains(name)) {
                used.insert(name);
                return name;
            }
        }
}

}

namespace {

QStringList givenNames(const gxObject& solid, std::span<const PointRef> points, double tolerance)
{
    QStringList names;
    int letters = 0;
    for (const PointRef& ref : points) {
        const int32_t v = vertexAt(solid, ref, tolerance);
        names << (v >= 0 && IsNamedVertex(solid, v) ? solid.VertexLabels[v] : PickedPointLabel(letters++));
    }
    return names;
}

}

QStringList GivenNames(const gxObject& solid, std::span<const PointRef> points)
{
    return points.empty() ? QStringList() : givenNames(solid, points, toleranceOf(solid));
}

QStringList PickedNames(const gxObject& solid)
{
    return GivenNames(solid, {solid.PickedRefs, size_t(solid.PickedCount)});
}

QStringList CornerNames(const gxObject& solid, std::span<const Point3D> corners,
                        std::span<const Point3D> picked, const QStringList& pickedNames)
{
    const size_t n = corners.size();
    if (n == 0)
        return {};
    const double tolerance = toleranceOf(solid);
    const VertexGrid vertices(solid, tolerance);
    std::optional<EdgeGrid> edges;
    QStringList names;
    QSet<QString> used(pickedNames.begin(), pickedNames.end());
    used.reserve(used.size() + solid.VertexCount);
    std::vector<WalkKey> keys;
    for (int32_t v = 0; v < solid.VertexCount; ++v)
        used.insert(VertexName(solid, v));
    for (const Point3D& c : corners) {
        names << givenName(solid, vertices, c, picked, pickedNames, tolerance);
        if (names.back().isEmpty() && !edges)
            edges.emplace(solid, tolerance);
        keys.push_back(names.back().isEmpty() ? WalkKey{true, edges->through(c)} : WalkKey{false, names.back()});
    }
    const size_t start = size_t(std::min_element(keys.begin(), keys.end()) - keys.begin());
    const size_t step = keys[(start + n - 1) % n] < keys[(start + 1) % n] ? n - 1 : 1;
    for (size_t j = 0; j < n; ++j) {
        QString& name = names[qsizetype((start + j * step) % n)];
        if (name.isEmpty())
            name = nextFreeName(used);
    }
    return names;
}

QStringList SectionCornerNames(const gxObject& solid)
{
    return CornerNames(solid, {solid.SectionPolygon.data(), size_t(std::max(solid.SectionCount, 0))},
                       {solid.PickedPoints, size_t(solid.PickedCount)}, PickedNames(solid));
}

namespace {

// What the corner names depend on, in a form that stays the same while the solid only turns: the
// section's points as they were cut (the polygon turns with the solid, they do not), the faces
// they were cut from, and where the points were picked.
std::vector<double> sectionKey(const gxObject& solid)
{
    std::vector<double> key{double(solid.SectionCount), double(solid.PickedCount)};
    for (int32_t k = 0; k < solid.SectionCount; ++k) {
        const Point3D& p = solid.SectionPoints[k];
        key.insert(key.end(), {p.x, p.y, p.z, double(solid.SectionFaces[k][0]), double(solid.SectionFaces[k][1])});
    }
    for (int32_t i = 0; i < solid.PickedCount; ++i) {
        const PointRef& r = solid.PickedRefs[i];
        key.insert(key.end(), {double(r.kind), double(r.index), r.t});
    }
    return key;
}

}

const QStringList& CornerNameCache::namesOf(const gxObject& solid)
{
    std::vector<double> key = sectionKey(solid);
    if (key != key_) {
        names_ = SectionCornerNames(solid);
        key_ = std::move(key);
    }
    return names_;
}

std::vector<gxObject::NamedPoint> NamedPointsOf(const gxObject& solid, bool corners)
{
    CornerNameCache once;
    return NamedPointsOf(solid, corners, once);
}

std::vector<gxObject::NamedPoint> NamedPointsOf(const gxObject& solid, bool corners, CornerNameCache& cache)
{
    std::vector<gxObject::NamedPoint> named;
    // Called for every frame: a solid with nothing picked and no section costs nothing.
    if (solid.PickedCount == 0 && (!corners || solid.SectionCount == 0))
        return named;
    const double tolerance = toleranceOf(solid);
    const QStringList picked = givenNames(solid, {solid.PickedRefs, size_t(solid.PickedCount)}, tolerance);
    for (int32_t i = 0; i < solid.PickedCount; ++i)
        if (!IsNamedVertex(solid, vertexAt(solid, solid.PickedRefs[i], tolerance)))
            named.push_back({solid.PickedPoints[i], picked[i]});
    // The corners of a cone's or cylinder's many-sided section are no corners of the true one.
    if (!corners || solid.Kind != 0)
        return named;
    const QStringList& names = cache.namesOf(solid);
    for (qsizetype k = 0; k < names.size(); ++k)
        if (!picked.contains(names[k]) && std::ranges::find(solid.VertexLabels, names[k]) == solid.VertexLabels.end())
            named.push_back({solid.SectionPolygon[size_t(k)], names[k]});
    return named;
}

QString PictureName(const QString& name)
{
    if (name.isEmpty() || !name.front().isLetter())
        return name;
    QString printed = name;
    for (qsizetype i = printed.size() - 1; i > 0 && printed[i].isDigit(); --i)
        printed[i] = QChar(char16_t(u'\u2080' + printed[i].digitValue()));
    return printed;
}
