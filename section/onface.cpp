#include "section/onface.h"
#include "section/pointplace.h"
#include "section/vector3.h"
#include <algorithm>

namespace {

Point3D nearestOnSegment(const Point3D& a, const Point3D& b, const Point3D& p)
{
    const Point3D d = b - a;
    const double length2 = Dot(d, d);
    const double t = length2 > 0 ? std::clamp(Dot(p - a, d) / length2, 0.0, 1.0) : 0.0;
    return a + t * d;
}

}

double SolidRadius(const gxObject& solid)
{
    Point3D centre;
    for (const Point3D& v : solid.Vertices)
        centre = centre + v;
    centre = (1.0 / double(solid.Vertices.size())) * centre;
    double radius = 0;
    for (const Point3D& v : solid.Vertices)
        radius = std::max(radius, Length(v - centre));
    return radius;
}

// The faces are convex and wound the same way seen from outside, so p lies inside when it is on
// the inner side of every edge.
Point3D NearestOnFace(const gxObject& solid, int32_t face, const Point3D& p)
{
    const FaceRecord& f = solid.Faces[face];
    const auto corner = [&](int32_t j) { return solid.Vertices[f.Index[j % f.Count]]; };
    const Point3D normal = Cross(corner(1) - corner(0), corner(2) - corner(0));
    const double normal2 = Dot(normal, normal);
    const Point3D inPlane = normal2 > 0 ? p - (Dot(p - corner(0), normal) / normal2) * normal : p;
    bool inside = normal2 > 0;
    for (int32_t j = 0; j < f.Count && inside; ++j)
        inside = Dot(Cross(corner(j + 1) - corner(j), inPlane - corner(j)), normal) >= 0;
    if (inside)
        return inPlane;
    Point3D best = corner(0);
    for (int32_t j = 0; j < f.Count; ++j) {
        const Point3D q = nearestOnSegment(corner(j), corner(j + 1), p);
        if (Length(q - p) < Length(best - p))
            best = q;
    }
    return best;
}

bool LiesOnFace(const gxObject& solid, int32_t face, const Point3D& p)
{
    return Length(NearestOnFace(solid, face, p) - p) <= OnFaceTolerance * SolidRadius(solid);
}

// A vertex and a point of an edge lie on the faces the tables give them, also where a face of the
// catalogue is warped by a little and lies in no one plane.
std::vector<int32_t> FacesHolding(const gxObject& solid, const PointRef& ref)
{
    // The true round surface lies outside its drawn facets, but where they touch it.
    if (ref.kind == PointRef::Kind::Side)
        return {};
    std::vector<int32_t> faces = FacesThrough(solid, ref);
    if (ref.kind != PointRef::Kind::Face)
        return faces;
    const double tolerance = OnFaceTolerance * SolidRadius(solid);
    for (int32_t f = 0; f < solid.FaceCount; ++f)
        if (f != ref.index && Length(NearestOnFace(solid, f, ref.point) - ref.point) <= tolerance)
            faces.push_back(f);
    return faces;
}
