#include "section/vector3.h"
#include "solid/gxobject.h"
#include <algorithm>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <vector>

namespace {

using FaceSet = std::set<int32_t>;

// The faces each section point lies on: the two faces of the edge it was found on and, for a point
// that is a vertex of the solid (stored as an exact copy), every face around that vertex.
std::vector<FaceSet> facesThroughPoints(const gxObject& solid)
{
    std::vector<FaceSet> faces(solid.SectionCount);
    std::vector<int32_t> pointAtVertex(solid.VertexCount, -1);
    for (int32_t k = 0; k < solid.SectionCount; ++k) {
        faces[k] = {solid.SectionFaces[k][0], solid.SectionFaces[k][1]};
        for (int32_t v = 0; v < solid.VertexCount; ++v)
            if (solid.Vertices[v] == solid.SectionPoints[k])
                pointAtVertex[v] = k;
    }
    for (int32_t f = 0; f < solid.FaceCount; ++f) {
        const FaceRecord& face = solid.Faces[f];
        for (int32_t j = 0; j < face.Count; ++j)
            if (const int32_t k = pointAtVertex[face.Index[j]]; k >= 0)
                faces[k].insert(f);
    }
    return faces;
}

// Walks from point 0 across face startFace to the next point on that face, leaves it across its
// other face, and so on. Gives up, with no order, wherever the next point is not unique (a face
// that lies in the plane holds more than two points) or the chain does not close.
class FaceWalk {
public:
    explicit FaceWalk(const std::vector<FaceSet>& faces) : faces_(faces), placed_(faces.size())
    {
        for (size_t k = 0; k < faces.size(); ++k)
            for (const int32_t f : faces[k])
                pointsOn_[f].push_back(int32_t(k));
    }

    std::optional<std::vector<int32_t>> run(int32_t startFace)
    {
        const int32_t n = int32_t(faces_.size());
        std::vector<int32_t> order{0};
        placed_[0] = true;
        int32_t face = startFace;
        for (int32_t j = 1; j < n; ++j) {
            const std::vector<int32_t> next = unplacedOn({face});
            if (next.size() != 1)
                return std::nullopt;
            const int32_t k = next.front();
            order.push_back(k);
            placed_[k] = true;
            if (j + 1 < n) {
                const std::optional<int32_t> exit = exitFace(k, face);
                if (!exit)
                    return std::nullopt;
                face = *exit;
            }
        }
        if (n >= 3 && !shareFace(order.back(), order.front()))
            return std::nullopt;
        return order;
    }

private:
    // The points not yet placed that lie on any of the faces, in index order.
    std::vector<int32_t> unplacedOn(const FaceSet& on) const
    {
        std::vector<int32_t> found;
        for (const int32_t f : on)
            if (const auto points = pointsOn_.find(f); points != pointsOn_.end())
                for (const int32_t k : points->second)
                    if (!placed_[k])
                        found.push_back(k);
        std::ranges::sort(found);
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }

    // The face by which the boundary leaves point k, having arrived across face `arrival`: the
    // one face of k, other than `arrival`, that leads to a point not yet placed, all such faces
    // leading to the same point.
    std::optional<int32_t> exitFace(int32_t k, int32_t arrival) const
    {
        FaceSet others = faces_[k];
        others.erase(arrival);
        const std::vector<int32_t> next = unplacedOn(others);
        if (next.size() != 1)
            return std::nullopt;
        for (const int32_t f : others)
            if (faces_[next.front()].contains(f))
                return f;
        return std::nullopt;
    }

    bool shareFace(int32_t i, int32_t j) const
    {
        return std::ranges::any_of(faces_[i], [&](int32_t f) { return faces_[j].contains(f); });
    }

    const std::vector<FaceSet>& faces_;
    std::map<int32_t, std::vector<int32_t>> pointsOn_;
    std::vector<bool> placed_;
};

// The points in the order of their angle about their centre, starting at point 0. They lie in one
// plane and, being a plane section of a convex solid, in convex position.
std::vector<int32_t> orderByAngle(const std::vector<Point3D>& points)
{
    std::vector<int32_t> order(points.size());
    for (size_t k = 0; k < points.size(); ++k)
        order[k] = int32_t(k);
    Point3D centre;
    for (const Point3D& p : points)
        centre = centre + p;
    centre = (1.0 / double(points.size())) * centre;
    Point3D normal;
    for (const Point3D& p : points)
        for (const Point3D& q : points) {
            const Point3D n = Cross(p - centre, q - centre);
            if (Length(n) > Length(normal))
                normal = n;
        }
    const Point3D u = points.front() - centre;
    if (Length(normal) == 0 || Length(u) == 0)
        return order;
    const Point3D v = Cross(normal, u);
    std::vector<double> angle(points.size());
    for (size_t k = 0; k < points.size(); ++k) {
        const Point3D r = points[k] - centre;
        const double a = std::atan2(Dot(r, v) / Length(v), Dot(r, u) / Length(u));
        angle[k] = a < 0 ? a + 2 * std::numbers::pi : a;
    }
    angle[0] = 0;
    std::ranges::stable_sort(order, [&](int32_t i, int32_t j) { return angle[i] < angle[j]; });
    return order;
}

}

// Keeps the walk from face to face wherever it is unambiguous, so that the polygon starts on the
// first cut edge and leaves it across that edge's first face; falls back to the angular order when
// the plane holds a whole face or only touches the solid.
void gxObject::OrderSectionPolygon()
{
    if (SectionCount == 0)
        return;
    const std::vector<FaceSet> faces = facesThroughPoints(*this);
    const std::vector<Point3D> points(SectionPoints.begin(), SectionPoints.begin() + SectionCount);
    const std::optional<std::vector<int32_t>> walk = FaceWalk(faces).run(SectionFaces[0][0]);
    const std::vector<int32_t> order = walk ? *walk : orderByAngle(points);
    for (int32_t j = 0; j < SectionCount; ++j)
        SectionPolygon[j] = points[order[j]];
}
