#include "construction/pointnames.h"
#include "construction/labels.h"
#include "section/vector3.h"
#include <algorithm>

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

// The edge through p, named from the end that comes first (AB, CC1), or empty.
QString edgeThrough(const gxObject& solid, const Point3D& p, double tolerance)
{
    for (const EdgeRecord& e : solid.Edges) {
        const Point3D a = solid.Vertices[e.Vertex1], b = solid.Vertices[e.Vertex2];
        const double t = Dot(p - a, b - a) / Dot(b - a, b - a);
        if (t > 0 && t < 1 && Length(a + t * (b - a) - p) <= tolerance) {
            const QString from = VertexName(solid, e.Vertex1), to = VertexName(solid, e.Vertex2);
            return comesFirst(from, to) ? from + to : to + from;
        }
    }
    return {};
}

// A corner's name where it is a vertex or a picked point, else empty.
QString givenName(const gxObject& solid, const Point3D& p, std::span<const Point3D> picked,
                  const QStringList& pickedNames, double tolerance)
{
    for (int32_t v = 0; v < solid.VertexCount; ++v)
        if (Length(solid.Vertices[v] - p) <= tolerance)
            return VertexName(solid, v);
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

QString nextFreeName(QStringList& used)
{
    for (int round = 0;; ++round)
        for (const char16_t letter : std::u16string_view(CornerLetters)) {
            const QString name = QChar(letter) + (round ? QString::number(round) : QString());
            if (!used.contains(name)) {
                used << name;
                return name;
            }
        }
}

}

QStringList PickedNames(const gxObject& solid)
{
    QStringList names;
    for (int32_t i = 0; i < solid.PickedCount; ++i)
        names << (solid.PickedRefs[i].kind == PointRef::Kind::Vertex ? VertexName(solid, solid.PickedRefs[i].index)
                                                                     : PickedPointLabel(i));
    return names;
}

QStringList CornerNames(const gxObject& solid, std::span<const Point3D> corners,
                        std::span<const Point3D> picked, const QStringList& pickedNames)
{
    const size_t n = corners.size();
    if (n == 0)
        return {};
    const double tolerance = toleranceOf(solid);
    QStringList names, used = pickedNames;
    std::vector<WalkKey> keys;
    for (int32_t v = 0; v < solid.VertexCount; ++v)
        used << VertexName(solid, v);
    for (const Point3D& c : corners) {
        names << givenName(solid, c, picked, pickedNames, tolerance);
        keys.push_back(names.back().isEmpty() ? WalkKey{true, edgeThrough(solid, c, tolerance)}
                                              : WalkKey{false, names.back()});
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

std::vector<gxObject::NamedPoint> NamedPointsOf(const gxObject& solid, bool corners)
{
    std::vector<gxObject::NamedPoint> named;
    const QStringList picked = PickedNames(solid);
    for (int32_t i = 0; i < solid.PickedCount; ++i)
        if (solid.PickedRefs[i].kind != PointRef::Kind::Vertex)
            named.push_back({solid.PickedPoints[i], picked[i]});
    // The corners of a cone's or cylinder's many-sided section are no corners of the true one.
    if (!corners || solid.Kind != 0)
        return named;
    const QStringList names = SectionCornerNames(solid);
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
