#pragma once
#include "section/vector3.h"
#include "solid/gxobject.h"
#include <QPointF>
#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

// Places of a named solid by its vertices' names, for tests that read like a textbook.

// The vertex named label.
inline int32_t vertexNamed(const gxObject& s, const QString& label)
{
    for (int32_t v = 0; v < s.VertexCount; ++v)
        if (s.VertexLabels[v] == label)
            return v;
    ADD_FAILURE() << "no vertex " << label.toStdString();
    return 0;
}

// The edge named by its two end labels, in either order ("AB", "CC1", "A1D1").
inline int32_t edgeNamed(const gxObject& s, const QString& first, const QString& second)
{
    const int32_t p = vertexNamed(s, first), q = vertexNamed(s, second);
    for (int32_t e = 0; e < s.EdgeCount; ++e)
        if ((s.Edges[e].Vertex1 == p && s.Edges[e].Vertex2 == q) ||
            (s.Edges[e].Vertex1 == q && s.Edges[e].Vertex2 == p))
            return e;
    ADD_FAILURE() << "no edge " << first.toStdString() << second.toStdString();
    return 0;
}

inline PointRef vertex(const gxObject& s, const QString& label)
{
    return {PointRef::Kind::Vertex, vertexNamed(s, label), 0, {}};
}

// The point of edge from-to at the fraction t of the way from `from`.
inline PointRef onEdge(const gxObject& s, const QString& from, const QString& to, double t)
{
    const int32_t e = edgeNamed(s, from, to);
    const bool forward = s.Edges[e].Vertex1 == vertexNamed(s, from);
    return {PointRef::Kind::Edge, e, forward ? t : 1 - t, {}};
}

inline PointRef midpoint(const gxObject& s, const QString& from, const QString& to)
{
    return onEdge(s, from, to, 0.5);
}

inline double cubeEdge(const gxObject& s)
{
    return Length(s.Vertices[vertexNamed(s, "A")] - s.Vertices[vertexNamed(s, "B")]);
}

inline std::vector<double> sideLengths(const gxObject& s)
{
    std::vector<double> sides;
    for (int32_t j = 0; j < s.SectionCount; ++j)
        sides.push_back(Length(s.SectionPolygon[(j + 1) % s.SectionCount] - s.SectionPolygon[j]));
    return sides;
}

// Where the point appears in the picture.
inline QPointF imageOf(const gxObject& s, const Point3D& p)
{
    double x = p.x, y = p.y;
    s.Project(x, y, p.z);
    return {x, y};
}

// A pixel at the distance from the place's image, off in a direction across the edge it lies on
// (or anywhere for a vertex).
inline QPointF besides(const gxObject& s, const PointRef& ref, double distance)
{
    const QPointF at = imageOf(s, s.PointAt(ref));
    if (ref.kind != PointRef::Kind::Edge)
        return at + QPointF(0.6, 0.8) * distance;
    const QPointF d = imageOf(s, s.Vertices[s.Edges[ref.index].Vertex2]) -
                      imageOf(s, s.Vertices[s.Edges[ref.index].Vertex1]);
    return at + QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y()) * distance;
}
