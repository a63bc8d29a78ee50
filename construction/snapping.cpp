/*
 * Turns a pixel into a place of the solid, and handles picking points and grabbing their markers.
 * PlaceAt tries snapTarget first, which ranks drawn vertices and round snap places, then edge
 * midpoints, midpoint ticks and edge points; only then does it fall back to the face under the
 * pixel. PickAt adds the result to the solid. ImageOf, FractionAlong and SpaceShare convert
 * between picture and space, undoing the perspective squeeze along edges.
 */
#include "construction/snapping.h"
#include "construction/roundplaces.h"
#include "section/messages.h"
#include "section/picking.h"
#include "section/vector3.h"
#include "solid/clipping.h"
#include <QLineF>
#include <cmath>
#include <vector>

std::optional<QPointF> ImageOf(const gxObject& solid, const Point3D& p)
{
    // Points at or beyond the near plane have no image; the negated test also rejects a NaN depth.
    if (!(p.z <= NearPlaneZ(solid.EyeDist, solid.ScreenDist)))
        return std::nullopt;
    double x = p.x, y = p.y;
    solid.Project(x, y, p.z);
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    return QPointF(x, y);
}

double SpaceShare(const gxObject& solid, const Point3D& p, const Point3D& q, double s)
{
    const double w1 = solid.EyeDist - p.z;
    const double w2 = solid.EyeDist - q.z;
    // w1 and w2 are depths from the eye. Example: s = 0.5, w1 = 1, w2 = 3 gives 0.5 / (0.5 + 1.5)
    // = 0.25, so the middle of the image is a quarter of the way from the nearer end.
    return s * w1 / (s * w1 + (1 - s) * w2);
}

double EdgeParameter(const gxObject& solid, int32_t edge, double s)
{
    return SpaceShare(solid, solid.Vertices[solid.Edges[edge].Vertex1], solid.Vertices[solid.Edges[edge].Vertex2], s);
}

double FractionAlong(QPointF p, QPointF q, QPointF at)
{
    const QPointF d = q - p;
    const double length2 = QPointF::dotProduct(d, d);
    // A segment whose ends share one image gives 0.
    return length2 > 0 ? QPointF::dotProduct(at - p, d) / length2 : 0;
}

namespace {

double distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

// The nearest candidate within the radius, if any.
struct Nearest {
    double radius;
    std::optional<PointRef> ref;

    void offer(double d, const PointRef& candidate)
    {
        // The radius shrinks to each accepted distance, so only nearer candidates follow; at an
        // equal distance the later candidate wins.
        if (d <= radius) {
            radius = d;
            ref = candidate;
        }
    }
};

std::optional<PointRef> snapTarget(const gxObject& solid, QPointF at)
{
    // Each kind keeps its own nearest. The loop at the end returns the first kind that has any
    // candidate, so a vertex within 7 pixels beats a nearer edge point.
    Nearest vertex{VertexSnapRadius, {}}, mid{MidpointSnapRadius, {}}, tick{MidpointTickRadius, {}},
        edge{EdgeSnapRadius, {}};
    for (const PointRef& place : RoundSnapPlaces(solid))
        if (const std::optional<QPointF> p = ImageOf(solid, solid.PointAt(place)))
            vertex.offer(distance(at, *p), place);
    for (int32_t i = 0; i < solid.EdgeCount; ++i) {
        const EdgeRecord& e = solid.Edges[i];
        if (solid.LookOf(e) == gxObject::EdgeLook::None)
            continue;
        const std::optional<QPointF> p = ImageOf(solid, solid.Vertices[e.Vertex1]);
        const std::optional<QPointF> q = ImageOf(solid, solid.Vertices[e.Vertex2]);
        if (!p || !q)
            continue;
        // The corners and middles of a drawn rim's sides are no places of the true rim; a drawn
        // generator is a true one, and its ends and middle are.
        const bool ownPlaces = solid.Kind == 0 || IsGenerator(solid, e);
        const auto place = [&](const PointRef& ref) { return OnTrueSurface(solid, ref); };
        const std::optional<QPointF> m =
            ownPlaces ? ImageOf(solid, solid.PointAt({PointRef::Kind::Edge, i, 0.5, {}})) : std::nullopt;
        if (ownPlaces) {
            vertex.offer(distance(at, *p), place({PointRef::Kind::Vertex, e.Vertex1, 0, {}}));
            vertex.offer(distance(at, *q), place({PointRef::Kind::Vertex, e.Vertex2, 0, {}}));
        }
        if (m)
            mid.offer(distance(at, *m), place({PointRef::Kind::Edge, i, 0.5, {}}));
        const double s = FractionAlong(*p, *q, at);
        // Only the open stretch between the ends counts, measured to the foot of the
        // perpendicular; the image fraction s becomes a parameter in space before it is stored.
        if (s > 0 && s < 1 && distance(at, *p + s * (*q - *p)) <= EdgeSnapRadius) {
            edge.offer(distance(at, *p + s * (*q - *p)), place({PointRef::Kind::Edge, i, EdgeParameter(solid, i, s), {}}));
            if (m)
                tick.offer(distance(at, *m), place({PointRef::Kind::Edge, i, 0.5, {}}));
        }
    }
    for (const Nearest* n : {&vertex, &mid, &tick, &edge})
        if (n->ref)
            return n->ref;
    return std::nullopt;
}

}

std::optional<PointRef> PlaceAt(const gxObject& solid, double x, double y, bool snap)
{
    if (snap)
        if (std::optional<PointRef> ref = snapTarget(solid, {x, y}))
            return ref;
    const int32_t face = FaceUnder(solid, int32_t(x), int32_t(y));
    if (face < 0)
        return std::nullopt;
    const std::optional<Point3D> p = ClickedOnFace(solid, x, y, face);
    if (!p)
        return std::nullopt;
    return PointRef{PointRef::Kind::Face, face, 0, *p};
}

int32_t PickAt(gxObject& solid, double x, double y, bool snap)
{
    // Once three points are picked, further picks return 0 and change nothing.
    if (solid.PickedCount >= 3)
        return 0;
    const std::optional<PointRef> ref = PlaceAt(solid, x, y, snap);
    if (!ref)
        return 0;
    const Point3D p = solid.PointAt(*ref);
    for (int32_t i = 0; i < solid.PickedCount; ++i)
        if (Length(p - solid.PickedPoints[i]) <= 1e-9 * (1 + Length(p))) {
            ShowSectionMessage(solid.StatusPanel, AlreadyPickedText);
            return 0;
        }
    solid.UndonePoints.clear();
    // A leftover already-picked message is cleared; the comparison is with its translated form, as
    // shown.
    if (solid.StatusPanel && solid.StatusPanel->text() == QCoreApplication::translate("Section", AlreadyPickedText))
        ShowSectionMessage(solid.StatusPanel, "");
    return solid.PickRef(*ref);
}

// A vertex or a centre cannot move, so its marker is not for grabbing: a press on it turns the
// solid.
int32_t MarkerAt(const gxObject& solid, double x, double y)
{
    // A marker grown for a projector is grabbed where it shows.
    const int radius = solid.Canvas ? solid.Canvas->markerRadius(solid.PointRadius) : solid.PointRadius;
    // Searching from the latest pick back makes the latest of overlapping markers win; fixed
    // points are skipped, so a press on them finds no marker.
    for (int32_t i = solid.PickedCount - 1; i >= 0; --i) {
        if (IsFixed(solid.PickedRefs[i]))
            continue;
        const std::optional<QPointF> p = ImageOf(solid, solid.PickedPoints[i]);
        if (p && distance(*p, {x, y}) <= radius + 2)
            return i;
    }
    return -1;
}
