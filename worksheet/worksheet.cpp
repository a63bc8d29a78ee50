#include "worksheet/worksheet.h"
#include "worksheet/roundproblems.h"
#include "catalogue/catalogue.h"
#include "catalogue/revolution.h"
#include "catalogue/sizedsolids.h"
#include "names/labels.h"
#include "measure/sectionfacts.h"
#include "trace/trace.h"
#include "lesson/scene.h"
#include "section/onface.h"
#include "section/vector3.h"
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <numbers>
#include <random>
#include <span>
#include <QLineF>
#include <QRectF>

namespace {

struct Worksheet {
    Q_DECLARE_TR_FUNCTIONS(Worksheet)
};

// Random triples tried for one problem before the closest to what it should be is taken.
constexpr int TriplesPerProblem = 2000;
// Textbook figures are parallel projections, parallel edges staying parallel on paper, seen from
// the front right and above, so that the top and two sides show. A problem takes the first of
// these views (turns about the upright axis, then tilts towards the eye, in degrees) that shows it
// well, the lowest tilt first.
constexpr int ParallelProjection = 4;
struct View {
    double turn, tilt;
};
constexpr double ViewTurns[] = {-30, -22, -38, -15, -45, -8, -52, -60};
constexpr double ViewTilts[] = {28, 34, 40};
// Shares of an edge from its textbook-first end: the midpoint, 1 : 2, 1 : 3 and 2 : 1.
constexpr double EdgeShares[] = {1.0 / 2, 1.0 / 3, 1.0 / 4, 2.0 / 3};
// Two planes closer than this (unit normals and offsets, in model units) make the same problem.
constexpr double SamePlane = 1e-6;
// A face seen nearly edge-on shows as a sliver, where a point on it cannot be read, and the section
// so seen as a line in the key: the section and each face that holds a given point must be seen
// at this angle or more from edge-on (degrees, a little over the 25 a reader needs, so that the
// figure's eye, which sees the solid from a finite distance, finds them so too).
constexpr double LeastDegreesFromEdgeOn = 26;
// Given points nearly on top of one another in the picture cannot be told apart: they stand this
// far apart across the picture, as a share of the solid's radius.
constexpr double LeastApart = 0.25;
// A given point drawn on another named point (a vertex, a corner of the section or a point of the
// construction) hides it: it stands this far from each, as a share of the picture's width or
// height, whichever is larger; a figure is at least 150 pixels across, a marker 7.
constexpr double LeastApartFromNames = 0.07;
// No point of the construction further from the solid's centre than this many radii.
constexpr double FarthestPoint = 2;

// std::mt19937 gives the same numbers everywhere; the standard's distributions do not, so the
// mapping to a range is our own.
class SheetRandom {
public:
    explicit SheetRandom(uint32_t seed) : engine_(seed) {}
    size_t below(size_t n) { return size_t((uint64_t(engine_()) * n) >> 32); }

private:
    std::mt19937 engine_;
};

using Triple = std::array<PointRef, 3>;

struct Plane3 {
    Point3D normal;
    double offset = 0;
};

struct Candidate {
    Triple points;
    int sides = 0;
    bool auxiliary = false;
    Plane3 plane;
    // The view that shows it, of those that MakeWorksheet tries.
    size_t view = 0;
};

// The solid as its button shows it, turned to a textbook's view, without perspective.
gxObject shownSolid(const CatalogueEntry& entry, const View& view)
{
    gxObject solid(entry.VertexTable, entry.VertexCount, entry.FaceList, entry.FaceCount);
    PrepareSolid(solid, entry, nullptr, 600, 600);
    solid.SetCamera(ScreenDistance, PerspectiveLevels()[ParallelProjection].EyeDistance);
    solid.Rotate(0, view.turn, 0);
    solid.Rotate(view.tilt, 0, 0);
    solid.Redraw();
    return solid;
}

// Where textbooks put points: the vertices, and the simple ratios of the edges.
std::vector<PointRef> textbookPlaces(const gxObject& solid)
{
    std::vector<PointRef> places;
    for (int32_t v = 0; v < solid.VertexCount; ++v)
        places.push_back({PointRef::Kind::Vertex, v, 0, {}});
    for (int32_t e = 0; e < solid.EdgeCount; ++e) {
        const EdgeRecord& edge = solid.Edges[e];
        const bool fromFirst = TextbookEnds(solid, edge).first == solid.VertexLabels[edge.Vertex1];
        for (const double share : EdgeShares)
            places.push_back({PointRef::Kind::Edge, e, fromFirst ? share : 1 - share, {}});
    }
    return places;
}

bool onOneFace(const gxObject& solid, const Triple& points)
{
    std::vector<int32_t> common = FacesHolding(solid, points[0]);
    for (size_t i = 1; i < points.size(); ++i) {
        const std::vector<int32_t> faces = FacesHolding(solid, points[i]);
        std::erase_if(common, [&](int32_t f) { return std::ranges::find(faces, f) == faces.end(); });
    }
    return !common.empty();
}

// Whether some edge holds both places, one of them inside it (a vertex lies on each of its edges):
// the second point then says nothing the first and the edge do not, a problem no textbook sets.
// Both ends of an edge are fine ("through A, C and C1").
bool onOneEdge(const gxObject& solid, const PointRef& p, const PointRef& q)
{
    if (p.kind == PointRef::Kind::Vertex && q.kind == PointRef::Kind::Vertex)
        return p.index == q.index;
    const auto holds = [&](int32_t e, const PointRef& r) {
        const EdgeRecord& edge = solid.Edges[e];
        return r.kind == PointRef::Kind::Edge ? r.index == e
               : r.kind == PointRef::Kind::Vertex ? r.index == edge.Vertex1 || r.index == edge.Vertex2
                                                  : false;
    };
    for (int32_t e = 0; e < solid.EdgeCount; ++e)
        if (holds(e, p) && holds(e, q))
            return true;
    return false;
}

// The plane's unit normal, turned one way for every plane, and its offset.
Plane3 planeOf(const gxObject& solid, const Triple& points)
{
    const Point3D a = solid.PointAt(points[0]), b = solid.PointAt(points[1]), c = solid.PointAt(points[2]);
    Point3D n = Cross(b - a, c - a);
    n = (1 / Length(n)) * n;
    const double flip = n.x < -SamePlane || (n.x <= SamePlane && (n.y < -SamePlane || (n.y <= SamePlane && n.z < 0)))
                            ? -1 : 1;
    n = flip * n;
    return {n, Dot(n, a)};
}

// The angle between a plane and the line from the eye to a point of it, in degrees.
double degreesFromEdgeOn(const gxObject& solid, const Point3D& normal, const Point3D& at)
{
    const Point3D sight = at - Point3D{0, 0, solid.EyeDist};
    return std::asin(std::min(1.0, std::abs(Dot(normal, sight)) / (Length(normal) * Length(sight)))) * 180 /
           std::numbers::pi;
}

Point3D faceNormal(const gxObject& solid, int32_t face)
{
    const FaceRecord& f = solid.Faces[face];
    const Point3D &a = solid.Vertices[f.Index[0]], &b = solid.Vertices[f.Index[1]], &c = solid.Vertices[f.Index[2]];
    return Cross(b - a, c - a);
}

// Where a point shows across the picture, in model units.
QPointF across(const gxObject& solid, const Point3D& p)
{
    double x = p.x, y = p.y;
    solid.Project(x, y, p.z);
    return solid.Unproject(x, y);
}

// The larger of the picture's width and height, in model units.
double pictureSize(const gxObject& solid)
{
    QRectF box;
    for (const Point3D& v : solid.Vertices)
        box |= QRectF(across(solid, v), QSizeF(1e-12, 1e-12));
    return std::max(box.width(), box.height());
}

std::vector<Point3D> namedVertices(const gxObject& solid)
{
    std::vector<Point3D> named;
    for (int32_t v = 0; v < solid.VertexCount; ++v)
        if (IsNamedVertex(solid, v))
            named.push_back(solid.Vertices[v]);
    return named;
}

// Whether each of the points stands clear of every named point in the picture; a named point at
// the point's own place is the point itself.
bool apartFromNames(const gxObject& solid, std::span<const Point3D> points, std::span<const Point3D> named)
{
    const double least = LeastApartFromNames * pictureSize(solid);
    for (const Point3D& p : points)
        for (const Point3D& n : named)
            if (Length(p - n) > SamePlane && QLineF(across(solid, p), across(solid, n)).length() < least)
                return false;
    return true;
}

// Whether the problem reads in this view: the section and the faces that hold the given points
// not seen edge-on, the given points apart from one another and from the named vertices.
bool readable(const gxObject& solid, const Triple& points)
{
    std::array<Point3D, 3> at;
    for (size_t i = 0; i < points.size(); ++i)
        at[i] = solid.PointAt(points[i]);
    const Point3D centre = (1.0 / 3) * (at[0] + at[1] + at[2]);
    if (degreesFromEdgeOn(solid, Cross(at[1] - at[0], at[2] - at[0]), centre) < LeastDegreesFromEdgeOn)
        return false;
    // A round solid's lateral surface is curved: some of its narrow drawn faces are always seen
    // edge-on, the apex's among them, and its points are read off the generators and the rims.
    if (solid.Kind == 0)
        for (const PointRef& p : points)
            for (const int32_t face : FacesHolding(solid, p))
                if (degreesFromEdgeOn(solid, faceNormal(solid, face), solid.PointAt(p)) < LeastDegreesFromEdgeOn)
                    return false;
    const double apart = LeastApart * SolidRadius(solid);
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            if (QLineF(across(solid, at[i]), across(solid, at[j])).length() < apart)
                return false;
    return apartFromNames(solid, at, namedVertices(solid));
}

bool samePlane(const Plane3& p, const Plane3& q)
{
    return Length(p.normal - q.normal) < SamePlane && std::abs(p.offset - q.offset) < SamePlane;
}

// The corners of the section through the three places, or none where the program makes none.
int sidesThrough(const gxObject& solid, const Triple& points)
{
    gxObject probe = solid;
    probe.ResetSection();
    for (const PointRef& p : points)
        probe.PickRef(p);
    return probe.SectionCount;
}

// A construction by the trace method, and whether it needs points outside the solid; none where
// the rules cannot finish it, where a point of it lies so far out that the key's figure would
// have to shrink the solid to show it, or where the key would draw one of its points on another.
std::optional<bool> constructionNeedsAuxiliary(const gxObject& solid, const Triple& points)
{
    TraceInput input;
    input.points = points;
    input.vertexLabels = solid.VertexLabels;
    const TraceConstruction construction = ConstructSection(solid, input);
    if (!construction.complete)
        return std::nullopt;
    Point3D centre;
    for (const Point3D& v : solid.Vertices)
        centre = centre + v;
    centre = (1.0 / double(solid.Vertices.size())) * centre;
    const double reach = FarthestPoint * SolidRadius(solid);
    if (std::ranges::any_of(construction.points, [&](const TracePoint& p) { return Length(p.position - centre) > reach; }))
        return std::nullopt;
    // Every point the key names stands clear of the others, so that each name finds room beside
    // its point.
    std::vector<Point3D> named = namedVertices(solid);
    for (const TracePoint& p : construction.points)
        named.push_back(p.position);
    if (!apartFromNames(solid, named, named))
        return std::nullopt;
    return std::ranges::any_of(construction.points, [](const TracePoint& p) {
        return p.kind == TracePoint::Kind::Auxiliary || p.kind == TracePoint::Kind::Projection;
    });
}

// How far a candidate is from what the problem should be: sides count double, auxiliary points once.
int distance(int sides, bool auxiliary, int wantedSides, bool wantedAuxiliary)
{
    return 2 * std::abs(sides - wantedSides) + (auxiliary != wantedAuxiliary);
}

// Random triples of textbook places on the solid, each shown in the first of the views where it
// reads; the first that is what the problem should be, else the closest. Planes of earlier problems
// on this solid are not taken again.
std::optional<Candidate> chooseProblem(const std::vector<gxObject>& views, SheetRandom& random, int wantedSides,
                                       bool wantedAuxiliary, const std::vector<Plane3>& taken)
{
    const gxObject& solid = views.front();
    // A round solid's problems are of the kinds its generators and circles build, taken in turn as
    // the sides are; two of their points may well lie on one generator.
    const bool round = solid.Kind != 0;
    const std::vector<PointRef> places = round ? std::vector<PointRef>() : textbookPlaces(solid);
    std::optional<Candidate> best;
    int bestDistance = std::numeric_limits<int>::max();
    for (int attempt = 0; attempt < TriplesPerProblem && bestDistance > 0; ++attempt) {
        Triple points;
        if (round)
            points = RoundProblemPoints(solid, wantedSides % 2 == 0, [&](size_t n) { return random.below(n); });
        else
            for (PointRef& p : points)
                p = places[random.below(places.size())];
        if (!round && (onOneFace(solid, points) || onOneEdge(solid, points[0], points[1]) ||
                       onOneEdge(solid, points[0], points[2]) || onOneEdge(solid, points[1], points[2])))
            continue;
        const int drawnSides = sidesThrough(solid, points);
        const std::optional<int> corners = round ? RoundProblemCorners(solid, points) : drawnSides;
        if (drawnSides < 3 || !corners)
            continue;
        const int sides = *corners, wanted = round ? sides : wantedSides;
        if (2 * std::abs(sides - wanted) >= bestDistance)
            continue;
        const Plane3 plane = planeOf(solid, points);
        if (std::ranges::any_of(taken, [&](const Plane3& t) { return samePlane(t, plane); }))
            continue;
        for (size_t view = 0; view < views.size(); ++view) {
            if (!readable(views[view], points))
                continue;
            const std::optional<bool> auxiliary = constructionNeedsAuxiliary(views[view], points);
            if (!auxiliary)
                continue;
            if (const int d = distance(sides, *auxiliary, wanted, wantedAuxiliary); d < bestDistance) {
                bestDistance = d;
                best = Candidate{points, sides, *auxiliary, plane, view};
            }
            break;
        }
    }
    return best;
}

CatalogueEntry entryNamed(const QString& name)
{
    const std::optional<CatalogueEntry> entry = FindCatalogueEntry(name.toStdString());
    // "cuboid:3,4,5" comes here cut at its commas, as "cuboid:3": its kind says what was meant.
    if (const QString kind = name.section(':', 0, 0); !entry && name.contains(':') && SizedKindNamed(kind))
        throw WorksheetError(Worksheet::tr("%1 is a solid of given sizes, and a worksheet takes only the "
                                           "catalogue's solids: %2").arg(kind, WorksheetSolids().join(", ")));
    if (!entry)
        throw WorksheetError(Worksheet::tr("unknown solid '%1'").arg(name));
    return *entry;
}

// The solids in an order of the seed's, so that sheets of different seeds start differently.
QStringList shuffled(QStringList names, SheetRandom& random)
{
    for (qsizetype i = names.size() - 1; i > 0; --i)
        names.swapItemsAt(i, qsizetype(random.below(size_t(i) + 1)));
    return names;
}

}

QStringList WorksheetSolids()
{
    QStringList names;
    for (const CatalogueMaker make : CatalogueSolids())
        names << make().Name;
    ReleaseGeneratedBuffers();
    return names;
}

QStringList DefaultWorksheetSolids()
{
    return {"cube", "prism3", "prism5", "pyramid3", "pyramid4", "truncatedpyramid4"};
}

void CheckWorksheetRequest(const WorksheetRequest& request)
{
    if (request.Count < 1 || request.Count > MaxWorksheetProblems)
        throw WorksheetError(Worksheet::tr("a worksheet has 1 to %1 problems, not %2")
                                 .arg(MaxWorksheetProblems).arg(request.Count));
    if (request.Solids.isEmpty())
        throw WorksheetError(Worksheet::tr("a worksheet needs at least one solid"));
    for (const QString& name : request.Solids)
        entryNamed(name);
}

// Problem k aims at 3 + k mod 4 sides, so that a sheet runs through triangles to hexagons, and
// takes auxiliary points in a pattern that does not follow the sides'.
std::vector<WorksheetProblem> MakeWorksheet(const WorksheetRequest& request)
{
    CheckWorksheetRequest(request);
    SheetRandom random(request.Seed);
    const QStringList solids = shuffled(request.Solids, random);
    std::map<QString, std::vector<Plane3>> taken;
    std::vector<WorksheetProblem> problems;
    for (int k = 0; k < request.Count; ++k) {
        const QString& name = solids[k % solids.size()];
        const CatalogueEntry entry = entryNamed(name);
        std::vector<gxObject> views;
        for (const double tilt : ViewTilts)
            for (const double turn : ViewTurns)
                views.push_back(shownSolid(entry, {turn, tilt}));
        const int wantedSides = 3 + k % 4;
        const bool wantedAuxiliary = (k + k / 4) % 2 == 1;
        const std::optional<Candidate> chosen = chooseProblem(views, random, wantedSides, wantedAuxiliary, taken[name]);
        if (!chosen)
            throw WorksheetError(Worksheet::tr("no further problem could be found on the %1").arg(name));
        taken[name].push_back(chosen->plane);
        Lesson lesson;
        lesson.Solid = entry.Name;
        lesson.Place = *FitPlacement({entry.VertexTable, size_t(entry.VertexCount)}, views[chosen->view].Vertices);
        lesson.Perspective = ParallelProjection;
        lesson.Points.assign(chosen->points.begin(), chosen->points.end());
        CheckLesson(lesson);
        problems.push_back({lesson, chosen->sides, chosen->auxiliary});
    }
    return problems;
}
