/*
 * Names vertices the textbook way by matching the catalogue entry's name to a scheme, and builds
 * the names of vertices, faces and picked places shown to the user. Unnamed vertices fall back to
 * their one-based number; faces and edges are read from the name that sorts first, so the same
 * face or edge always gets one name.
 */
#include "names/labels.h"
#include <algorithm>
#include <string_view>
#include <utility>
#include <QCoreApplication>

namespace {

struct Places {
    Q_DECLARE_TR_FUNCTIONS(Places)
};

enum class Scheme { None, Prism, Pyramid, Tetrahedron, Cone, Cube, ByIndex };

Scheme schemeOf(std::string_view name)
{
    if (name == "cube")
        return Scheme::Cube;
    if (name == "cone")
        return Scheme::Cone;
    if (name == "tetrahedron")
        return Scheme::Tetrahedron;
    if (name.starts_with("pyramid"))
        return Scheme::Pyramid;
    if (name.starts_with("prism") || name.starts_with("truncatedpyramid") || name == "cuboid" || name == "frustum")
        return Scheme::Prism;
    if (name == "octahedron" || name == "icosahedron" || name == "dodecahedron")
        return Scheme::ByIndex;
    return Scheme::None;
}

QString letter(int k)
{
    return QString(QChar(char16_t(u'A' + k)));
}

}

std::vector<QString> LabelsOf(const CatalogueEntry& entry)
{
    const int n = entry.VertexCount;
    std::vector<QString> labels(n);
    const Scheme scheme = schemeOf(entry.Name);
    switch (scheme) {
    case Scheme::Prism:
        for (int k = 0; k < n; ++k)
            labels[k] = k < n / 2 ? letter(k) : letter(k - n / 2) + "1";
        break;
    case Scheme::Pyramid:
    case Scheme::Tetrahedron:
        for (int k = 0; k + 1 < n; ++k)
            labels[k] = letter(k);
        // The last table entry is the apex: with n = 4 the tetrahedron reads A, B, C, D.
        labels[n - 1] = scheme == Scheme::Tetrahedron ? "D" : "S";
        break;
    case Scheme::Cone:
        labels[n - 1] = "S";
        break;
    case Scheme::Cube:
        // The table starts its bottom ring at the back left corner, one step before A.
        for (int k = 0; k < 4; ++k) {
            // With k = 0 this gives D and with k = 1 it gives A, so the bottom ring reads D, A, B,
            // C in table order and the top reads D1, A1, B1, C1.
            labels[k] = letter((k + 3) % 4);
            labels[k + 4] = labels[k] + "1";
        }
        break;
    case Scheme::ByIndex:
        // Only A to Z are used; any vertex past the 26th stays unnamed.
        for (int k = 0; k < n && k < 26; ++k)
            labels[k] = letter(k);
        break;
    case Scheme::None:
        break;
    }
    return labels;
}

QString PickedPointLabel(int index)
{
    return QString(QChar(PickedPointLetters[index]));
}

bool IsNamedVertex(const gxObject& solid, int32_t vertex)
{
    return vertex >= 0 && vertex < int32_t(solid.VertexLabels.size()) && !solid.VertexLabels[vertex].isEmpty();
}

QString VertexName(const gxObject& solid, int32_t vertex)
{
    if (IsNamedVertex(solid, vertex))
        return solid.VertexLabels[vertex];
    // Vertex 4 with no name reads #5.
    return QString("#%1").arg(vertex + 1);
}

QString FaceName(const FaceRecord& face, const std::function<QString(int32_t)>& vertexName)
{
    // Enough to tell the face; more would only fill the line.
    constexpr int32_t LongestFaceName = 6;
    const int32_t n = face.Count;
    QStringList names;
    for (int32_t j = 0; j < n; ++j)
        names << vertexName(face.Index[j]);
    // Names B, A, D, C round a face: first is A at 1; its neighbours are B and D, and B sorts
    // first, so the reading goes backwards and gives ABCD.
    const int32_t first = int32_t(std::ranges::min_element(names) - names.begin());
    const bool backwards = names[(first + n - 1) % n] < names[(first + 1) % n];
    QString name;
    for (int32_t k = 0; k < std::min(n, LongestFaceName); ++k)
        name += names[(first + (backwards ? n - k : k)) % n];
    return n > LongestFaceName ? name + QStringLiteral("…") : name;
}

QString FaceName(const gxObject& solid, int32_t face)
{
    return FaceName(solid.Faces[face], [&solid](int32_t v) { return VertexName(solid, v); });
}

QString PlaceText(const gxObject& solid, const PointRef& ref)
{
    switch (ref.kind) {
    case PointRef::Kind::Vertex:
        // A cone's or cylinder's drawn vertices have no names: they stand on a base's rim.
        if (!IsNamedVertex(solid, ref.index))
            return Places::tr("point on the rim of a base");
        return Places::tr("vertex %1").arg(VertexName(solid, ref.index));
    case PointRef::Kind::Edge: {
        const EdgeRecord& e = solid.Edges[ref.index];
        // A drawn line of a cone or cylinder: a side of its many-sided base, or a generator.
        if (!IsNamedVertex(solid, e.Vertex1) || !IsNamedVertex(solid, e.Vertex2)) {
            // A face with more than four corners is a many-sided base, so an edge of one lies on
            // the rim; any other such edge runs along the side.
            const bool rim = solid.Faces[e.Face1].Count > 4 || solid.Faces[e.Face2].Count > 4;
            return rim ? Places::tr("point on the rim of a base") : Places::tr("point on a generator");
        }
        // Named from the end whose name comes first, as CC1 and AB are.
        QString from = VertexName(solid, e.Vertex1), to = VertexName(solid, e.Vertex2);
        double t = ref.t;
        // An edge from C1 to C with t = 0.25 becomes CC1 at 0.75 from C.
        if (to < from) {
            std::swap(from, to);
            t = 1 - t;
        }
        if (t == 0.5)
            return Places::tr("midpoint of %1%2").arg(from, to);
        return Places::tr("edge %1%2, %3 from %1").arg(from, to, QString::number(t, 'f', 2));
    }
    case PointRef::Kind::Face:
        break;
    case PointRef::Kind::Rim:
        return Places::tr("point on the rim of a base");
    case PointRef::Kind::Side:
        return Places::tr("point on a generator");
    case PointRef::Kind::Centre:
        return Places::tr("centre of a base");
    }
    // Face references end here.
    return Places::tr("point on a face");
}
