#include "app/form1.h"
#include "app/paintbox.h"
#include "app/traceplayer.h"
#include "catalogue/catalogue.h"
#include "catalogue/revolution.h"
#include "construction/history.h"
#include "names/labels.h"
#include "names/pointnames.h"
#include "measure/curvedsection.h"
#include "measure/sectionfacts.h"
#include "trace/trace.h"
#include "trace/tracebuilder.h"
#include "trace/tracepicture.h"
#include "lesson/picture.h"
#include "lesson/scene.h"
#include "prefs/preferences.h"
#include "solid/solidlist.h"
#include "section/plane.h"
#include "section/planedefinition.h"
#include "section/vector3.h"
#include "solid/gxobject.h"
#include "catalogue/sizedsolids.h"
#include "tests/randomplaces.h"
#include "tests/tracefixtures.h"
#include "tests/windowfixture.h"
#include "tests/namedplaces.h"
#include "tests/picturenames.h"
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>
#include <numbers>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace {

double radiusOf(const gxObject& s)
{
    Point3D centre;
    for (const Point3D& v : s.Vertices)
        centre = centre + v;
    centre = (1.0 / s.VertexCount) * centre;
    double r = 0;
    for (const Point3D& v : s.Vertices)
        r = std::max(r, Length(v - centre));
    return r;
}

double lineDistance(const Point3D& p, const Point3D& a, const Point3D& b)
{
    return Length(Cross(p - a, b - a)) / Length(b - a);
}

double segmentDistance(const Point3D& p, const Point3D& a, const Point3D& b)
{
    const double t = std::clamp(Dot(p - a, b - a) / Dot(b - a, b - a), 0.0, 1.0);
    return Length(p - (a + t * (b - a)));
}

// The distance from p to the boundary of face f.
double boundaryDistance(const gxObject& s, int32_t f, const Point3D& p)
{
    const FaceRecord& face = s.Faces[f];
    double d = INFINITY;
    for (int32_t j = 0; j < face.Count; ++j)
        d = std::min(d, segmentDistance(p, s.Vertices[face.Index[j]],
                                        s.Vertices[face.Index[(j + 1) % face.Count]]));
    return d;
}

// Picks the three places into the solid and lets the section code build its polygon.
std::vector<Point3D> sectionPolygon(gxObject& s, const TraceInput& in)
{
    s.PlaneBy = in.kind;
    s.PlaneReference = in.reference;
    s.PickedCount = ThroughCount(in.kind);
    for (int i = 0; i < s.PickedCount; ++i)
        s.PickedRefs[i] = in.points[i];
    s.BuildSection();
    return {s.SectionPolygon.begin(), s.SectionPolygon.begin() + s.SectionCount};
}

// How far p is from the true surface of the solid of revolution: its lateral surface or a base.
double offSurface(const Revolution& r, const Point3D& p)
{
    const Point3D q = p - r.base;
    const double z = Dot(q, r.axis), across = Length(q - z * r.axis);
    const double lateral = std::abs(across - r.radiusAt(std::clamp(z, 0.0, r.height))) + std::max({0.0, -z, z - r.height});
    const double base = std::abs(z) + std::max(0.0, across - r.r0);
    const double top = std::abs(z - r.height) + std::max(0.0, across - r.r1);
    return std::min({lateral, base, top});
}

// What every construction of a round solid's section must be: steps that use only points known
// before them and name no facet or drawn vertex, a point far from the solid only where its step
// says why, a curve in at most 12 steps, and the true section at the end: its corners, or a
// smooth outline on the true surface with the area of the true section.
void expectTrueSection(gxObject& s, const TraceInput& in, const TraceConstruction& c)
{
    const std::vector<Point3D> drawn = sectionPolygon(s, in);
    ASSERT_GE(drawn.size(), 3u);
    const std::optional<Plane> plane =
        PlaneThroughPoints(s.PointAt(in.points[0]), s.PointAt(in.points[1]), s.PointAt(in.points[2]));
    ASSERT_TRUE(plane);
    const std::optional<CurvedSection> truth = CurvedSectionOf(s, *plane);
    ASSERT_TRUE(truth);
    SCOPED_TRACE(CurvedSectionName(truth->kind).toStdString());
    ASSERT_TRUE(c.complete);
    const Revolution r = RevolutionOf(s);
    const double on = 1e-9 * std::max(r.r0, r.r1);
    const auto offPlane = [&](const Point3D& p) { return std::abs(PlaneValue(*plane, p)) / NormalLength(*plane); };

    std::vector<bool> known(c.points.size(), false);
    std::fill_n(known.begin(), 3, true);
    for (size_t k = 0; k < c.steps.size(); ++k) {
        const TraceStep& step = c.steps[k];
        SCOPED_TRACE("step " + std::to_string(k + 1) + ": " + step.reason.toStdString());
        EXPECT_FALSE(step.reason.contains('#'));
        EXPECT_FALSE(step.strokes.empty() && step.curves.empty()) << "a step that draws nothing";
        for (const int32_t p : step.uses)
            EXPECT_TRUE(known.at(p)) << "uses " << c.points[p].label.toStdString();
        for (const int32_t p : step.newPoints) {
            EXPECT_FALSE(known.at(p)) << "makes again " << c.points[p].label.toStdString();
            known[p] = true;
            const TracePoint& point = c.points[p];
            const Point3D q = point.position - r.base;
            const double z = Dot(q, r.axis), across = Length(q - z * r.axis);
            const double radius = std::max(r.r0, r.r1);
            if (across > 1.5 * radius || z < -1.5 * radius || z > r.height + 1.5 * radius) {
                EXPECT_TRUE(step.reason.contains(point.label + " lies outside") ||
                            step.reason.contains(point.label + ", the apex"))
                    << point.label.toStdString() << " is far out unexplained";
            }
            if (point.kind == TracePoint::Kind::SectionVertex) {
                EXPECT_LE(offPlane(point.position), on) << point.label.toStdString();
                EXPECT_LE(offSurface(r, point.position), on) << point.label.toStdString();
            }
        }
    }
    using K = CurvedSection::Kind;
    if (!truth->corners.empty()) {
        // A corner may be a given point, at a vertex of the drawn solid, which lies within 1e-9 R
        // of the true rim; a chord through it at a slant moves by a few times that.
        ASSERT_EQ(c.polygon.size(), truth->corners.size());
        for (const int32_t i : c.polygon) {
            EXPECT_LE(offPlane(c.points[i].position), on) << c.points[i].label.toStdString();
            EXPECT_LE(offSurface(r, c.points[i].position), on) << c.points[i].label.toStdString();
        }
        for (const Point3D& corner : truth->corners) {
            double nearest = INFINITY;
            for (const int32_t i : c.polygon)
                nearest = std::min(nearest, Length(c.points[i].position - corner));
            EXPECT_LE(nearest, 10 * on);
        }
        return;
    }
    const bool curve = truth->kind != K::Circle;
    if (curve) {
        EXPECT_LE(c.steps.size(), 12u);
    }
    EXPECT_TRUE(c.steps.back().reason.contains(CurvedSectionName(truth->kind))) << c.steps.back().reason.toStdString();
    const auto outline = std::ranges::find(c.steps.back().curves, TraceStroke::Kind::Curve, &TraceStep::Curve::kind);
    ASSERT_NE(outline, c.steps.back().curves.end());
    const std::vector<Point3D>& path = outline->points;
    ASSERT_GE(path.size(), 360u);
    for (const Point3D& p : path) {
        ASSERT_LE(offPlane(p), on);
        ASSERT_LE(offSurface(r, p), on);
    }
    // The drawn solid lies within a fifth of a percent of the true one: its section's corners lie
    // by the outline all round, so no arc of it is left out.
    EXPECT_LE(Length(path.front() - path.back()), on);
    for (const Point3D& corner : drawn) {
        double nearest = INFINITY;
        for (size_t k = 1; k < path.size(); ++k)
            nearest = std::min(nearest, segmentDistance(corner, path[k - 1], path[k]));
        EXPECT_LE(nearest, 0.01 * std::max(r.r0, r.r1));
    }
}

// What every construction must be: steps that use only points known before them, auxiliary
// points on the cutting plane and on their edge's line, sides inside faces, and together the
// very polygon the section code builds, side by side and vertex by vertex.
void expectSoundConstruction(gxObject& s, const TraceInput& in, const TraceConstruction& c)
{
    // A round solid's section is built by its generators and circles, not by its facets.
    if (s.Kind != 0)
        return expectTrueSection(s, in, c);
    const double r = radiusOf(s), on = 1e-9 * r;
    const std::vector<Point3D> polygon = sectionPolygon(s, in);
    const std::optional<Plane> plane =
        in.kind == PlaneKind::ThreePoints
            ? PlaneThroughPoints(s.PointAt(in.points[0]), s.PointAt(in.points[1]), s.PointAt(in.points[2]))
            : PlaneOfDefinition(s, in.kind, in.givenPoints(), in.reference).plane;
    ASSERT_TRUE(plane);
    ASSERT_GE(polygon.size(), 3u);
    ASSERT_TRUE(c.complete);
    ASSERT_FALSE(c.steps.empty());

    std::vector<bool> known(c.points.size(), false);
    for (int i = 0; i < ThroughCount(in.kind); ++i)
        known[i] = true;
    for (size_t k = 0; k < c.steps.size(); ++k) {
        const TraceStep& step = c.steps[k];
        SCOPED_TRACE("step " + std::to_string(k + 1) + ": " + step.reason.toStdString());
        EXPECT_FALSE(step.reason.isEmpty());
        for (const int32_t p : step.uses)
            EXPECT_TRUE(known.at(p)) << "uses " << c.points[p].label.toStdString();
        for (const int32_t p : step.newPoints) {
            EXPECT_FALSE(known.at(p)) << "makes again " << c.points[p].label.toStdString();
            known[p] = true;
        }
        for (const TraceStroke& stroke : step.strokes)
            if (stroke.kind == TraceStroke::Kind::Side) {
                ASSERT_GE(stroke.face, 0);
                EXPECT_LE(boundaryDistance(s, stroke.face, stroke.from), on);
                EXPECT_LE(boundaryDistance(s, stroke.face, stroke.to), on);
            }
    }

    for (const TracePoint& p : c.points) {
        if (p.kind != TracePoint::Kind::Auxiliary)
            continue;
        SCOPED_TRACE(p.label.toStdString());
        EXPECT_LE(std::abs(PlaneValue(*plane, p.position)) / NormalLength(*plane), on);
        if (p.edge >= 0) {
            const EdgeRecord& e = s.Edges[p.edge];
            EXPECT_LE(lineDistance(p.position, s.Vertices[e.Vertex1], s.Vertices[e.Vertex2]), on);
        } else {
            ASSERT_GE(p.face, 0);
            const FaceRecord& f = s.Faces[p.face];
            const std::optional<Plane> facePlane = PlaneThroughPoints(
                s.Vertices[f.Index[0]], s.Vertices[f.Index[1]], s.Vertices[f.Index[2]]);
            // Slightly warped faces of the catalogue lie in no one plane: far from the face, the
            // planes through different corners of it part.
            const double away = Length(p.position - s.Vertices[f.Index[0]]);
            EXPECT_LE(std::abs(PlaneValue(*facePlane, p.position)) / NormalLength(*facePlane),
                      1e-3 * (r + away));
        }
    }

    ASSERT_EQ(c.polygon.size(), polygon.size());
    for (size_t i = 0; i < polygon.size(); ++i)
        EXPECT_LE(Length(c.points[c.polygon[i]].position - polygon[i]), on) << "vertex " << i;
    // A corner of the section is called one, never an auxiliary point outside the solid.
    for (const int32_t i : c.polygon)
        EXPECT_NE(int(c.points[i].kind), int(TracePoint::Kind::Auxiliary)) << c.points[i].label.toStdString();
    for (const TracePoint& p : c.points) {
        if (p.kind != TracePoint::Kind::Auxiliary)
            continue;
        for (const Point3D& corner : polygon)
            EXPECT_GT(Length(p.position - corner), on) << p.label.toStdString() << " is a corner";
    }
    // The sides drawn are the polygon's sides, each once.
    std::vector<int> drawn(polygon.size(), 0);
    const auto at = [&](const Point3D& p) {
        for (size_t i = 0; i < polygon.size(); ++i)
            if (Length(p - polygon[i]) <= on)
                return int(i);
        return -1;
    };
    for (const TraceStep& step : c.steps)
        for (const TraceStroke& stroke : step.strokes)
            if (stroke.kind == TraceStroke::Kind::Side) {
                const int a = at(stroke.from), b = at(stroke.to);
                ASSERT_GE(a, 0);
                ASSERT_GE(b, 0);
                const int n = int(polygon.size());
                const bool consecutive = (a + 1) % n == b || (b + 1) % n == a;
                EXPECT_TRUE(consecutive) << "side " << a << "-" << b;
                if (consecutive)
                    ++drawn[(a + 1) % n == b ? a : b];
            }
    for (size_t i = 0; i < polygon.size(); ++i)
        EXPECT_EQ(drawn[i], 1) << "side from vertex " << i;
}

} // namespace

namespace {

// Random sections of the solid in random positions, each built by the rules and checked; returns
// how many the program accepted.
int checkRandomSections(const CatalogueEntry& entry, RandomPoints& random, int positions,
                        std::initializer_list<int> modes = {0, 1, 2})
{
    std::unique_ptr<gxObject> s = load(entry);
    int built = 0;
    for (int i = 0; i < positions; ++i) {
        SCOPED_TRACE("position " + std::to_string(i));
        s->Rotate(random.uniform(-180, 180), random.uniform(-180, 180), random.uniform(-180, 180));
        s->Redraw();
        for (const int mode : modes) {
            TraceInput in = random.input(*s, mode);
            in.parallels = i % 2 == 0;
            // Places the program refuses: all on one face, or on one line.
            if (sectionPolygon(*s, in).empty())
                continue;
            SCOPED_TRACE("mode " + std::to_string(mode));
            const TraceConstruction c = ConstructSection(*s, in);
            SCOPED_TRACE(StepsText(c).toStdString());
            expectSoundConstruction(*s, in, c);
            ++built;
            if (::testing::Test::HasFailure())
                return built;
        }
    }
    return built;
}

} // namespace

TEST(TraceConstruction, EverySectionOfEverySolidIsBuiltByTheRules)
{
    constexpr int Positions = 30;
    RandomPoints random(20261217);
    for (const CatalogueMaker make : CatalogueSolids()) {
        const CatalogueEntry entry = make();
        SCOPED_TRACE(entry.Name);
        const int built = checkRandomSections(entry, random, Positions);
        if (HasFailure())
            return;
        // The triangular pyramid's three faces around a vertex take many triples on one face.
        EXPECT_GT(built, Positions / 2);
    }
}

// Three points inside faces share no face and no edge: only projections onto a face's plane
// (or lines within the faces where two of them meet) start such a section.
TEST(TraceConstruction, SectionsThroughThreeFacePointsAreBuiltByTheRules)
{
    constexpr int Positions = 40;
    RandomPoints random(20261219);
    for (const CatalogueMaker make : CatalogueSolids()) {
        const CatalogueEntry entry = make();
        SCOPED_TRACE(entry.Name);
        const int built = checkRandomSections(entry, random, Positions, {3});
        if (HasFailure())
            return;
        EXPECT_GT(built, Positions / 4);
    }
}

// Sizes from 0.2 to 5 and every number of sides, so that very flat and very tall solids come up.
TEST(TraceConstruction, EverySectionOfSolidsOfRandomSizesIsBuiltByTheRules)
{
    constexpr int Solids = 90, Positions = 6;
    RandomPoints random(20261218);
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> length(0.2, 5);
    std::uniform_int_distribution<int> sides(MinSides, MaxSides);
    for (int k = 0; k < Solids; ++k) {
        const SizedKindInfo& info = SizedKinds()[k % SizedKinds().size()];
        SolidSizes sizes{info.Kind, {}};
        for (int i = 0; i < info.SizeCount; ++i)
            sizes.Values.push_back(std::string_view(info.Keys[i]) == "n" ? sides(rng) : length(rng));
        // A top drawn wider than its base is turned upside down; sides that make no triangle are
        // skipped (their refusal is tested with the sizes).
        if (!SizesProblem(sizes).isEmpty())
            std::ranges::sort(sizes.Values.begin() + (std::string_view(info.Keys[0]) == "n"), sizes.Values.end() - 1, std::greater{});
        if (!SizesProblem(sizes).isEmpty())
            continue;
        SCOPED_TRACE(SizesText(sizes).toStdString());
        const int built = checkRandomSections(SizedEntry(sizes), random, Positions);
        if (HasFailure())
            return;
        EXPECT_GT(built, 0);
    }
}


// On a solid far flatter than it is wide (or far taller), every line of the cutting plane meets
// every face at a glancing angle, and such a projection is all that starts the construction: the
// steps of a flat twelve-sided pyramid through the midpoints of SA and IS and the vertex C once
// could not be drawn at all.
TEST(TraceConstruction, EverySectionOfVeryFlatSolidsIsBuiltByTheRules)
{
    using K = SizedKind;
    {
        const CatalogueEntry entry = SizedEntry({K::Pyramid, {12, 5, 0.2}});
        std::unique_ptr<gxObject> s = load(entry);
        TraceInput in;
        s->VertexLabels = in.vertexLabels = LabelsOf(entry);
        in.points = {midpoint(*s, "S", "A"), vertex(*s, "C"), midpoint(*s, "I", "S")};
        for (const bool parallels : {true, false}) {
            in.parallels = parallels;
            const TraceConstruction c = ConstructSection(*s, in);
            SCOPED_TRACE(StepsText(c).toStdString());
            expectSoundConstruction(*s, in, c);
        }
    }
    // Flat and tall at the ends of the sizes the New solid dialog takes apart, round ones too.
    const SolidSizes solids[] = {
        {K::Pyramid, {12, 5, 0.2}}, {K::Pyramid, {10, 5, 0.2}}, {K::Pyramid, {12, 5, 0.005}},
        {K::Pyramid, {10, 5, 0.05}}, {K::Pyramid, {5, 5, 0.005}}, {K::Pyramid, {12, 0.005, 5}},
        {K::Frustum, {12, 5, 1, 0.2}}, {K::Frustum, {10, 5, 4, 0.05}}, {K::Frustum, {12, 5, 4.9, 0.005}},
        {K::Frustum, {8, 5, 1, 0.005}}, {K::Prism, {12, 5, 0.005}}, {K::Prism, {10, 5, 0.2}},
        {K::Prism, {12, 0.005, 5}}, {K::Cuboid, {5, 5, 0.005}}, {K::Pyramid3SA, {5, 5, 5, 0.005}},
        {K::Pyramid, {3, 5, 0.2}}, {K::Cone, {5, 0.05}}, {K::ConeFrustum, {5, 2.5, 0.005}},
    };
    constexpr int Positions = 6;
    RandomPoints random(20261231);
    for (const SolidSizes& sizes : solids) {
        ASSERT_EQ(SizesProblem(sizes), "");
        SCOPED_TRACE(SizesText(sizes).toStdString());
        EXPECT_GT(checkRandomSections(SizedEntry(sizes), random, Positions, {0, 1, 2, 3}), 0);
        if (HasFailure())
            return;
    }
}

namespace {

struct NamedPlace {
    const char* label;
    OnLine place;
};

struct TextbookCase {
    const char* name;
    const CatalogueEntry* solid;
    std::vector<QString> labels;
    std::array<OnLine, 3> points;
    bool parallels;
    size_t steps;
    const char* auxiliary;  // the labels of the auxiliary points, in order
    std::vector<NamedPlace> places;
    const char* section;    // the end of the last step
};

} // namespace

// The cube ABCDA1B1C1D1 (edge 2 in its table), the prism ABCA1B1C1 and the pyramid SABCD. A
// place is a point on the line of two vertices, so 2/3 along BC is {B, C, 2.0 / 3}.
TEST(TraceConstruction, TextbookCasesComeOutAsOnTheBoard)
{
    const std::vector<TextbookCase> cases = {
        {"worked cube case, joins and extensions", &CubeEntry, CubeLabels,
         {{{A, A1, 0.5}, {B, B1, 0.25}, {C, D, 0.5}}}, false, 7, "XY",
         {{"X", {A, B, 2}}, {"K", {B, C, 2.0 / 3}}, {"Y", {A, D, 4.0 / 3}}, {"L", {D, D1, 1.0 / 8}}},
         "The section is the pentagon PQKRL."},
        {"worked cube case, parallel traces", &CubeEntry, CubeLabels,
         {{{A, A1, 0.5}, {B, B1, 0.25}, {C, D, 0.5}}}, true, 5, "",
         {{"L", {D, D1, 1.0 / 8}}, {"K", {B, C, 2.0 / 3}}},
         "The section is the pentagon PQKRL."},
        {"regular hexagon through three midpoints", &CubeEntry, CubeLabels,
         {{{A, B, 0.5}, {B, C, 0.5}, {C1, D1, 0.5}}}, true, 7, "X",
         {{"X", {C, D, -0.5}}, {"K", {C, C1, 0.5}}, {"L", {A1, D1, 0.5}}, {"M", {A, A1, 0.5}}},
         "The section is the hexagon PQKRLM."},
        {"regular hexagon without parallels", &CubeEntry, CubeLabels,
         {{{A, B, 0.5}, {B, C, 0.5}, {C1, D1, 0.5}}}, false, 9, "XYZ",
         {{"X", {C, D, -0.5}}, {"Y", {B1, C1, 1.5}}, {"Z", {A, D, -0.5}}},
         "The section is the hexagon PQKRLM."},
        {"pyramid, trace on the base", &Piram4Entry, PyramidLabels,
         {{{4, A, 0.3}, {4, B, 0.6}, {4, C, 0.5}}}, true, 8, "XYZ",
         {{"X", {A, B, 1.4}}, {"Y", {B, C, -2}}, {"K", {4, D, 3.0 / 11}}},
         "The section is the quadrilateral PQRK."},
        {"prism, parallel traces in the bases", &Prism3Entry, PrismLabels,
         {{{A, B, 0.5}, {B, C, 0.5}, {3, 4, 0.25}}}, true, 4, "",
         {{"K", {4, 5, 0.75}}},
         "The section is the quadrilateral PQKR."},
        {"prism without parallels", &Prism3Entry, PrismLabels,
         {{{A, B, 0.5}, {B, C, 0.5}, {3, 4, 0.25}}}, false, 5, "X",
         {{"X", {B, 4, -2}}, {"K", {4, 5, 0.75}}},
         "The section is the quadrilateral PQKR."},
    };
    for (const TextbookCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        const CatalogueEntry& e = *tc.solid;
        gxObject s(e.VertexTable, e.VertexCount, e.FaceList, e.FaceCount);
        s.VertexLabels = tc.labels;
        const auto at = [&](const OnLine& o) {
            return s.Vertices[o.from] + o.t * (s.Vertices[o.to] - s.Vertices[o.from]);
        };
        TraceInput in;
        for (int i = 0; i < 3; ++i)
            in.points[i] = placeOf(s, tc.points[i]);
        in.vertexLabels = tc.labels;
        in.parallels = tc.parallels;
        const TraceConstruction c = ConstructSection(s, in);
        SCOPED_TRACE(StepsText(c).toStdString());
        expectSoundConstruction(s, in, c);
        EXPECT_EQ(c.steps.size(), tc.steps);
        QString auxiliary;
        for (const TracePoint& p : c.points)
            if (p.kind == TracePoint::Kind::Auxiliary)
                auxiliary += p.label;
        EXPECT_EQ(auxiliary, tc.auxiliary);
        for (const NamedPlace& place : tc.places) {
            const auto p = std::ranges::find(c.points, QString(place.label), &TracePoint::label);
            ASSERT_NE(p, c.points.end()) << place.label;
            EXPECT_LT(Length(p->position - at(place.place)), 1e-12) << place.label;
        }
        EXPECT_TRUE(c.steps.back().reason.endsWith(tc.section)) << c.steps.back().reason.toStdString();
        // Parallels are used exactly where they were allowed and shorten the construction.
        const bool parallel = std::ranges::any_of(c.steps, [](const TraceStep& step) {
            return step.rule == TraceStep::Rule::Parallel;
        });
        EXPECT_TRUE(parallel == tc.parallels || tc.solid == &Piram4Entry);
    }
}

// Planes given through points and parallel to a line or a plane are built by the same traces,
// with the parallel the definition gives drawn where the textbook draws it; a perpendicular is
// drawn and said to be.
TEST(TraceConstruction, PlanesGivenOtherwiseAreConstructedFromTheirPointsAlone)
{
    struct Case {
        const char* name;
        const CatalogueEntry* solid;
        std::vector<QString> labels;
        PlaneKind kind;
        std::vector<OnLine> through;
        std::vector<int32_t> reference;  // vertices
        const char* saying;  // a step says this
        const char* section; // the end of the last step
    };
    const Case cases[] = {
        {"cube through B and the midpoint N of CC1 parallel to AC", &CubeEntry, CubeLabels,
         PlaneKind::TwoPointsParallelToLine, {{B, B, 0}, {C, C1, 0.5}}, {A, C},
         "The cutting plane is parallel to AC and face ABCD holds AC", "The section is the quadrilateral BPD1K."},
        {"prism through B and the midpoint N of CC1 parallel to AC", &Prism3Entry, PrismLabels,
         PlaneKind::TwoPointsParallelToLine, {{B, B, 0}, {C, 5, 0.5}}, {A, C},
         "The cutting plane is parallel to AC and face AA1C1C holds AC, so it meets AA1C1C in a line parallel to AC; "
         "through P, it meets AA1 at K, so PK is a side of the section.", "The section is the triangle BPK."},
        {"pyramid through the midpoints of AB and AD parallel to SC", &Piram4Entry, PyramidLabels,
         PlaneKind::TwoPointsParallelToLine, {{A, B, 0.5}, {A, D, 0.5}}, {4, C},
         "The cutting plane is parallel to SC and face CDS holds SC", "The section is the triangle PQK."},
        {"prism through a point of AA1 parallel to the base", &Prism3Entry, PrismLabels,
         PlaneKind::PointParallelToPlane, {{A, 3, 0.25}}, {A, B, C},
         "so face AA1B1B meets them in parallel lines: its trace in AA1B1B is parallel to AB",
         "The section is the triangle PKL."},
        {"cube through B perpendicular to AC1", &CubeEntry, CubeLabels, PlaneKind::PointPerpendicularToLine,
         {{B, B, 0}}, {A, C1}, "is not constructed here with ruler and pencil", "The section is the triangle BDA1."},
        {"cube through A and C1 perpendicular to the base, through the perpendicular AA1", &CubeEntry, CubeLabels,
         PlaneKind::TwoPointsPerpendicularToPlane, {{A, A, 0}, {C1, C1, 0}}, {A, B, C},
         "1. Line AA1 passes through A and is perpendicular to plane ABC, so the plane through A and C1 "
         "perpendicular to ABC holds it, and A1 with it.", "The section is the quadrilateral AA1C1C."},
        {"prism through a point of AA1 perpendicular to AA1: parallel to the base", &Prism3Entry, PrismLabels,
         PlaneKind::PointPerpendicularToLine, {{A, 3, 0.25}}, {A, 3},
         "1. Line AA1 is perpendicular to face ABC, so the plane through P perpendicular to AA1 is parallel to ABC.",
         "The section is the triangle PKL."},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const CatalogueEntry& e = *tc.solid;
        gxObject s(e.VertexTable, e.VertexCount, e.FaceList, e.FaceCount);
        s.VertexLabels = tc.labels;
        TraceInput in;
        in.kind = tc.kind;
        for (size_t i = 0; i < tc.through.size(); ++i)
            in.points[i] = placeOf(s, tc.through[i]);
        for (const int32_t v : tc.reference)
            in.reference.push_back({PointRef::Kind::Vertex, v, 0, {}});
        in.vertexLabels = tc.labels;
        const TraceConstruction c = ConstructSection(s, in);
        const QString steps = StepsText(c);
        SCOPED_TRACE(steps.toStdString());
        expectSoundConstruction(s, in, c);
        EXPECT_TRUE(steps.contains(tc.saying));
        EXPECT_TRUE(c.steps.back().reason.endsWith(tc.section)) << c.steps.back().reason.toStdString();
    }
}

// Constructions that once went wrong: a trace that meets the line of an edge on the edge itself,
// at a corner of the section, which was called an auxiliary point outside the solid; and planes
// that graze a vertex or a ring of vertices, where the construction stopped short.
TEST(TraceConstruction, PinnedCasesCompleteWithEveryCornerAVertexOfTheSection)
{
    using Kind = PointRef::Kind;
    struct Case {
        const char* name;
        std::function<CatalogueEntry()> solid;
        std::array<double, 3> turn;
        std::function<std::array<PointRef, 3>(const gxObject&)> points;
        bool parallels;
    };
    const auto places = [](PointRef a, PointRef b, PointRef c) {
        return [=](const gxObject&) { return std::array<PointRef, 3>{a, b, c}; };
    };
    const auto centreOf = [](const gxObject& s, int32_t f) {
        const FaceRecord& face = s.Faces[f];
        Point3D c;
        for (int32_t j = 0; j < face.Count; ++j)
            c = c + (1.0 / face.Count) * s.Vertices[face.Index[j]];
        return PointRef{Kind::Face, f, 0, c};
    };
    const Case cases[] = {
        {"pentagonal prism through three vertices", [] { return Prism5Entry; }, {},
         places({Kind::Vertex, 1, 0, {}}, {Kind::Vertex, 7, 0, {}}, {Kind::Vertex, 8, 0, {}}), false},
        {"dodecahedron through an edge's midpoint and two vertices", [] { return DodecaEntry; }, {},
         places({Kind::Edge, 25, 0.5, {}}, {Kind::Vertex, 5, 0, {}}, {Kind::Vertex, 12, 0, {}}), true},
        {"dodecahedron turned, through two vertices and an edge's midpoint", [] { return DodecaEntry; },
         {-146.37484635856578, -146.65690108248717, 61.726227952951888},
         places({Kind::Vertex, 0, 0, {}}, {Kind::Edge, 14, 0.5, {}}, {Kind::Vertex, 18, 0, {}}), false},
        {"truncated cone through edges 74 and 83 at a third and the centre of face 47", TruncatedConeEntry, {},
         [&](const gxObject& s) {
             return std::array<PointRef, 3>{PointRef{Kind::Edge, 74, 1.0 / 3, {}}, centreOf(s, 47),
                                            PointRef{Kind::Edge, 83, 1.0 / 3, {}}};
         },
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<gxObject> s = load(k.solid());
        s->Rotate(k.turn[0], k.turn[1], k.turn[2]);
        s->Redraw();
        TraceInput in;
        in.points = k.points(*s);
        in.parallels = k.parallels;
        const TraceConstruction c = ConstructSection(*s, in);
        SCOPED_TRACE(StepsText(c).toStdString());
        expectSoundConstruction(*s, in, c);
    }
    ReleaseGeneratedBuffers();
}

namespace {

// A place on the true surface of a round solid: at a share of its height and an angle round the
// axis, on the lateral surface, or at a share of the radius inside a base.
struct RoundPlace {
    double height, angle, across = 1;
};

// Taken on the face of the drawn solid whose part of the surface holds it: the base, the top, or
// the lateral face between the generators round it; the apex as the vertex it is.
PointRef placeOnRound(const gxObject& s, const RoundPlace& place)
{
    const Revolution r = RevolutionOf(s);
    const Point3D e1 = (1 / r.r0) * (s.Vertices[0] - r.base), e2 = Cross(r.axis, e1);
    const double z = place.height * r.height;
    const Point3D at = r.base + z * r.axis +
                       (place.across * r.radiusAt(z)) * (std::cos(place.angle) * e1 + std::sin(place.angle) * e2);
    const bool cone = s.Kind == 1;
    if (cone && place.height == 1)
        return {PointRef::Kind::Vertex, s.VertexCount - 1, 0, {}};
    const int32_t segment = int32_t(std::floor(std::remainder(place.angle, 2 * std::numbers::pi) / (2 * std::numbers::pi) *
                                               RevolutionSegments + RevolutionSegments)) % RevolutionSegments;
    const int32_t face = place.height == 0 && place.across < 1 ? 0
                         : place.height == 1 && place.across < 1 ? 1
                         : (cone ? 1 : 2) + segment;
    return {PointRef::Kind::Face, face, 0, at};
}

} // namespace

// Each kind of section of each round solid, built as a textbook builds it. A parabola's plane
// runs along a generator: through a chord of the base at 0.3 of the radius and the generator's
// opposite at its middle point; a plane along the axis of a truncated cone meets the top as well.
TEST(RoundConstruction, EachKindOfSectionIsBuiltByGeneratorsAndCirclesAndIsTheTrueSection)
{
    using K = CurvedSection::Kind;
    const double chord = std::acos(0.3);
    struct Case {
        const char* name;
        CatalogueEntry (*solid)();
        std::array<RoundPlace, 3> places;
        K kind;
    };
    const Case cases[] = {
        {"cone through the apex", ConeEntry, {{{1, 0}, {0, 0.3}, {0, 2}}}, K::Triangle},
        {"cone along the axis", ConeEntry, {{{1, 0}, {0, 0, 0}, {0, 0.7}}}, K::Triangle},
        {"cone parallel to the axis", ConeEntry, {{{0, std::acos(0.4)}, {0, -std::acos(0.4)}, {0.6, 0}}}, K::HyperbolicSegment},
        {"cone parallel to the base", ConeEntry, {{{0.5, 0}, {0.5, 2}, {0.5, 4}}}, K::Circle},
        {"cone in an ellipse", ConeEntry, {{{0.2, 0}, {0.6, std::numbers::pi}, {7.0 / 15, std::numbers::pi / 2}}}, K::Ellipse},
        {"cone in a parabola", ConeEntry, {{{0, chord}, {0, -chord}, {0.35, 0}}}, K::ParabolicSegment},
        {"cylinder along the axis", CylinderEntry, {{{0, 0.4}, {0, 0.4 + std::numbers::pi}, {1, 0.4}}}, K::Rectangle},
        {"cylinder parallel to the axis", CylinderEntry, {{{0, 1}, {0, -1}, {0.7, 1}}}, K::Rectangle},
        {"cylinder parallel to the base", CylinderEntry, {{{0.3, 0}, {0.3, 2}, {0.3, 4}}}, K::Circle},
        {"cylinder in an ellipse", CylinderEntry, {{{0.3, 0}, {0.7, std::numbers::pi}, {0.5, std::numbers::pi / 2}}}, K::Ellipse},
        {"cylinder cut by both bases", CylinderEntry, {{{0, 0.5}, {0, -0.5}, {1, 2.5}}}, K::EllipticSegment},
        {"truncated cone along the axis", TruncatedConeEntry, {{{0, 0.4}, {0, 0.4 + std::numbers::pi}, {1, 0.4}}}, K::Trapezoid},
        {"truncated cone parallel to the axis", TruncatedConeEntry,
         {{{0, chord}, {0, -chord}, {1, std::acos(0.6)}}}, K::HyperbolicSegment},
        {"truncated cone parallel to the base", TruncatedConeEntry, {{{0.5, 0}, {0.5, 2}, {0.5, 4}}}, K::Circle},
        {"truncated cone in an ellipse", TruncatedConeEntry,
         {{{0.2, 0}, {0.8, std::numbers::pi}, {0.56, std::numbers::pi / 2}}}, K::Ellipse},
        {"truncated cone in a parabola", TruncatedConeEntry, {{{0, chord}, {0, -chord}, {0.7, 0}}}, K::ParabolicSegment},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const CatalogueEntry entry = k.solid();
        std::unique_ptr<gxObject> s = load(entry);
        TraceInput in;
        s->VertexLabels = in.vertexLabels = LabelsOf(entry);
        for (size_t i = 0; i < 3; ++i)
            in.points[i] = placeOnRound(*s, k.places[i]);
        const TraceConstruction c = ConstructSection(*s, in);
        SCOPED_TRACE(StepsText(c).toStdString());
        expectSoundConstruction(*s, in, c);
        const std::optional<Plane> plane =
            PlaneThroughPoints(s->PointAt(in.points[0]), s->PointAt(in.points[1]), s->PointAt(in.points[2]));
        EXPECT_EQ(int(CurvedSectionOf(*s, *plane)->kind), int(k.kind));
        // A figure's corners go by the names the facts give them, picked as the window picks them.
        for (const PointRef& place : in.points)
            s->PickRef(place);
        const std::optional<SectionFacts> facts = FactsOf(*s);
        ASSERT_TRUE(facts);
        if (facts->CornerNames.isEmpty())
            continue;  // a curve has no corners
        QStringList named;
        for (const int32_t i : c.polygon)
            named << c.points[size_t(i)].label;
        QStringList fromFacts = facts->CornerNames;
        named.sort();
        fromFacts.sort();
        EXPECT_EQ(named, fromFacts);
    }
    ReleaseGeneratedBuffers();
}

// A round solid's steps read alike in the panel, on the clipboard and as the construction has
// them, and each step adds to the picture.
TEST(ConstructionSteps, ARoundSolidsStepsAgreeInThePanelTheCopyAndThePicture)
{
    QTemporaryDir dir;
    OpenSettingsFile(dir.filePath("VekForge.ini"));
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    TracePlayer& player = *form.ConstructionSteps;
    form.ConstructionSteps1->trigger();
    struct Case {
        const char* name;
        void (TForm1::*load)();
        std::array<RoundPlace, 3> places;
    };
    const Case cases[] = {
        {"cone through the apex", &TForm1::ConeBtClick, {{{1, 0}, {0, 0.3, 0.5}, {0.4, 2}}}},
        {"cylinder in an ellipse", &TForm1::CylBtClick, {{{0.3, 0}, {0.7, std::numbers::pi}, {0.5, std::numbers::pi / 2}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.Run([&] {
            if (CurrentSolid)
                CurrentSolid->ResetSection();
            (form.*c.load)();
        });
        gxObject& s = *CurrentSolid;
        for (const RoundPlace& place : c.places)
            form.Run([&] { s.PickRef(placeOnRound(s, place)); });
        ASSERT_GE(s.SectionCount, 3);
        ASSERT_TRUE(player.Playing());
        const QString steps = StepsText(ConstructSection(s, PickedInput(s)));
        EXPECT_FALSE(steps.contains('#')) << steps.toStdString();
        const auto* list = player.findChild<QListWidget*>("ConstructionSteps");
        QString listed;
        for (int row = 0; row < list->count(); ++row)
            listed += list->item(row)->text() + '\n';
        EXPECT_EQ(listed, steps);
        player.CopySteps();
        EXPECT_EQ(QApplication::clipboard()->text(), steps);
        QImage before = form.PaintBox1->Image().copy();
        for (int step = 2; step <= list->count(); ++step) {
            player.NextAction->trigger();
            const QImage after = form.PaintBox1->Image().copy();
            EXPECT_NE(after, before) << "step " << step;
            before = after;
        }
        EXPECT_FALSE(s.SectionHidden);
    }
    form.Run([&] { form.ResetBtClick(); });
    delete CurrentSolid;
    CurrentSolid = nullptr;
    SolidList.Clear();
}

// Planes through a vertex or along an edge, and corners cut off: as short as the
// board has them, every step a side, nothing auxiliary.
TEST(TraceConstruction, ShortSectionsTakeOneStepPerSide)
{
    struct ShortCase {
        const char* name;
        std::array<OnLine, 3> points;
        size_t steps;
        const char* section;
    };
    const ShortCase cases[] = {
        {"corner cut off", {{{A, B, 0.5}, {A, D, 0.25}, {A, A1, 0.75}}}, 3, "triangle PQR."},
        {"through a vertex", {{{A, A, 0}, {B, B1, 0.5}, {B, C, 0.5}}}, 3, "triangle PQR."},
        {"along a diagonal of two faces", {{{A, A, 0}, {A1, A1, 0}, {C, C, 0}}}, 4, "quadrilateral"},
        {"along an edge", {{{A, A, 0}, {B, B, 0}, {C1, D1, 0.5}}}, 4, "quadrilateral"},
    };
    for (const ShortCase& sc : cases) {
        SCOPED_TRACE(sc.name);
        gxObject s(CubeEntry.VertexTable, CubeEntry.VertexCount, CubeEntry.FaceList, CubeEntry.FaceCount);
        TraceInput in;
        for (int i = 0; i < 3; ++i)
            in.points[i] = placeOf(s, sc.points[i]);
        in.vertexLabels = CubeLabels;
        const TraceConstruction c = ConstructSection(s, in);
        SCOPED_TRACE(StepsText(c).toStdString());
        expectSoundConstruction(s, in, c);
        EXPECT_EQ(c.steps.size(), sc.steps);
        EXPECT_TRUE(std::ranges::none_of(c.points, [](const TracePoint& p) {
            return p.kind == TracePoint::Kind::Auxiliary;
        }));
        EXPECT_TRUE(c.steps.back().reason.contains(sc.section)) << c.steps.back().reason.toStdString();
    }
}

// A construction is finished from wherever it stands: from the start it is the whole
// construction, and after a detour the detour's steps stay and the rest still completes the
// section.
TEST(TraceConstruction, APartialConstructionIsCompletedFromWhereItStands)
{
    gxObject s(CubeEntry.VertexTable, CubeEntry.VertexCount, CubeEntry.FaceList, CubeEntry.FaceCount);
    TraceInput in;
    in.points = {placeOf(s, {A, A1, 0.5}), placeOf(s, {B, B1, 0.25}), placeOf(s, {C, D, 0.5})};
    in.vertexLabels = CubeLabels;
    in.parallels = false;
    const std::optional<Plane> plane =
        in.kind == PlaneKind::ThreePoints
            ? PlaneThroughPoints(s.PointAt(in.points[0]), s.PointAt(in.points[1]), s.PointAt(in.points[2]))
            : PlaneOfDefinition(s, in.kind, in.givenPoints(), in.reference).plane;
    ASSERT_TRUE(plane);
    trace::TraceBuilder builder(s, in, *plane);
    const trace::State start = builder.initialState();
    const std::optional<trace::State> whole = builder.completeFrom(start);
    ASSERT_TRUE(whole);
    const TraceConstruction shortest = ConstructSection(s, in);
    EXPECT_EQ(StepsText(builder.finish(*whole)), StepsText(shortest));
    EXPECT_EQ(StepsText(builder.finish(*builder.completeFrom(*whole))), StepsText(shortest));

    // P and Q joined in face AA1B1B, then the extension the rules like least.
    const auto abb1 = std::ranges::find_if(s.Faces, [](const FaceRecord& f) {
        const std::array<int32_t, 4> v{A, B, B1, A1};
        return std::ranges::all_of(v, [&](int32_t i) { return std::find(f.Index, f.Index + f.Count, i) != f.Index + f.Count; });
    });
    ASSERT_NE(abb1, s.Faces.end());
    trace::State detour = start;
    builder.apply(detour, {trace::MoveKind::Join, int32_t(abb1 - s.Faces.begin()), -1, -1, 0, 1});
    const std::vector<trace::Move> open = builder.moves(detour);
    ASSERT_GT(open.size(), 1u);
    builder.apply(detour, open.back());
    const std::optional<trace::State> rest = builder.completeFrom(detour);
    ASSERT_TRUE(rest);
    const TraceConstruction c = builder.finish(*rest);
    SCOPED_TRACE(StepsText(c).toStdString());
    expectSoundConstruction(s, in, c);
    ASSERT_GE(c.steps.size(), shortest.steps.size());
    for (size_t k = 0; k < detour.built.steps.size(); ++k)
        EXPECT_EQ(c.steps[k].reason, detour.built.steps[k].reason);
}

// The steps are drawn with the solid as it stands: turned, moved and zoomed since, each point of
// the construction is where the same place of the solid is now.
TEST(TracePicture, StepsGoWithTheSolid)
{
    std::unique_ptr<gxObject> s = load(CubeEntry);
    s->Rotate(20, -30, 40);
    s->Redraw();
    TraceInput in;
    in.points = {placeOf(*s, {A, A1, 0.5}), placeOf(*s, {B, B1, 0.25}), placeOf(*s, {C, D, 0.5})};
    in.parallels = false;
    const TracePicture picture(*s, ConstructSection(*s, in));
    s->Rotate(-50, 10, 75);
    s->SetScale(0.7, 0.7, 0.7);
    s->Redraw();
    s->Move(0.3, -0.2, 0.1);
    s->Redraw();
    const double on = 1e-9 * radiusOf(*s);
    const TraceConstruction& c = picture.construction();
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(Length(picture.pointNow(*s, c.points[i].position) - s->PointAt(in.points[i])), on);
    for (const TracePoint& p : c.points)
        if (p.kind == TracePoint::Kind::Auxiliary) {
            const EdgeRecord& e = s->Edges[p.edge];
            EXPECT_LE(lineDistance(picture.pointNow(*s, p.position), s->Vertices[e.Vertex1], s->Vertices[e.Vertex2]), on)
                << p.label.toStdString();
        }
}

// The panel follows the section of the shown solid: its steps lead to the filled section, and
// taking a point back, Reset or another solid ends them.
TEST(ConstructionSteps, StepsLeadToTheFillAndEndWithThePoints)
{
    QTemporaryDir dir;
    OpenSettingsFile(dir.filePath("VekForge.ini"));
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    TracePlayer& player = *form.ConstructionSteps;
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"undo", [&] { UndoPoint(*CurrentSolid); }},
        {"reset", [&] { form.ResetBtClick(); }},
        {"another solid, the unsaved points discarded", [&] {
            QTimer answer;
            QObject::connect(&answer, &QTimer::timeout, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Discard)->click();
            });
            answer.start(10);
            form.TetraBtClick();
        }},
    };
    for (const auto& [name, ending] : endings) {
        SCOPED_TRACE(name);
        form.Run([&] {
            if (CurrentSolid)
                CurrentSolid->ResetSection();
            form.CubeBtClick();
        });
        gxObject& s = *CurrentSolid;
        for (const OnLine& o : {OnLine{A, A1, 0.5}, OnLine{B, B1, 0.25}, OnLine{C, D, 0.5}})
            form.Run([&] { s.PickRef(placeOf(s, o)); });
        ASSERT_EQ(s.SectionCount, 5);
        if (player.isHidden())
            form.ConstructionSteps1->trigger();
        ASSERT_TRUE(player.Playing());
        EXPECT_EQ(player.Shown(), 1);
        EXPECT_TRUE(s.SectionHidden);
        QImage before = form.PaintBox1->Image().copy();
        for (int step = 2; s.SectionHidden; ++step) {
            player.NextAction->trigger();
            ASSERT_EQ(player.Shown(), step);
            const QImage after = form.PaintBox1->Image().copy();
            EXPECT_NE(after, before) << "step " << step;
            before = after;
            ASSERT_LT(step, 20);
        }
        EXPECT_FALSE(s.SectionHidden);
        player.BackAction->trigger();
        EXPECT_TRUE(s.SectionHidden);
        player.CopySteps();
        EXPECT_TRUE(QApplication::clipboard()->text().startsWith("1. "));
        form.Run(ending);
        EXPECT_FALSE(player.Playing());
        if (CurrentSolid == &s) {
            EXPECT_FALSE(s.SectionHidden);
            EXPECT_FALSE(s.Overlay);
        }
    }
    delete CurrentSolid;
    CurrentSolid = nullptr;
    SolidList.Clear();
}

namespace {

class StepsWindow : public WindowTest {};

} // namespace

// The steps' picture names a corner of the section from the step that makes it on: at the first
// step only the given points and the vertices are named, at the last every corner.
TEST_F(StepsWindow, ThePictureNamesOnlyThePointsBuiltSoFar)
{
    struct Case {
        const char* name;
        std::array<OnLine, 3> points;
    };
    const Case cases[] = {
        {"hexagon through mid AB, mid BC, mid CC1", {{{A, B, 0.5}, {B, C, 0.5}, {C, C1, 0.5}}}},
        {"worked pentagon", {{{A, A1, 0.5}, {B, B1, 0.25}, {C, D, 0.5}}}},
    };
    open({900, 650});
    form->ConstructionSteps1->trigger();
    TracePlayer& player = *form->ConstructionSteps;
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        form->Run([this] {
            if (CurrentSolid)
                CurrentSolid->ResetSection();
            form->CubeBtClick();
        });
        gxObject& s = *CurrentSolid;
        for (const OnLine& o : tc.points)
            form->Run([&] { s.PickRef(placeOf(s, o)); });
        ASSERT_TRUE(player.Playing());
        ASSERT_EQ(player.Shown(), 1);
        const QStringList corners = FactsOf(s)->CornerNames, given = PickedNames(s);
        QStringList made = given;
        made.append(QStringList(s.VertexLabels.begin(), s.VertexLabels.end()));
        for (const QString& name : namesInPicture(s))
            EXPECT_TRUE(made.contains(name) || !corners.contains(name)) << name.toStdString() << " named at step 1";
        form->Run([&] { player.All(); });
        const QStringList printed = namesInPicture(s);
        for (const QString& corner : corners)
            EXPECT_TRUE(printed.contains(corner)) << corner.toStdString() << " not named at the last step";
    }
}

// Closing the steps part-way gives the picture back every corner's name that the Section panel
// speaks of, on the screen at once: painting it again changes nothing.
TEST_F(StepsWindow, ClosingTheStepsNamesEveryCornerAgain)
{
    SettingsFile->WriteBool("Window", "SectionFacts", true);
    open({900, 650});
    form->Run([this] { form->CubeBtClick(); });
    gxObject& s = *CurrentSolid;
    for (const OnLine& o : {OnLine{A, A1, 0.5}, OnLine{B, B1, 0.25}, OnLine{C, D, 0.5}})
        form->Run([&] { s.PickRef(placeOf(s, o)); });
    const QStringList corners = FactsOf(s)->CornerNames;
    const auto everyCornerNamed = [&] {
        const QStringList printed = namesInPicture(s);
        return std::ranges::all_of(corners, [&](const QString& c) { return printed.contains(c); });
    };
    ASSERT_TRUE(everyCornerNamed());
    form->ConstructionSteps1->trigger();
    ASSERT_TRUE(form->ConstructionSteps->Playing());
    EXPECT_FALSE(everyCornerNamed()) << "step 1 names only what it has built";
    form->ConstructionSteps1->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(everyCornerNamed());
    const QImage shown = form->PaintBox1->Image().copy();
    form->Run([&] { s.PaintPicture(); });
    EXPECT_TRUE(form->PaintBox1->Image() == shown) << "the screen showed the names of step 1 still";
}

// At the Large presentation size, with the Section and True shape panels open beside the steps, every
// step of the worked pentagon is read whole as it comes, with the step before it.
TEST_F(StepsWindow, AtLargeTheCurrentStepIsReadWhole)
{
    SettingsFile->WriteFloat("Display", "PresentationSize", 1);
    SettingsFile->WriteBool("Window", "SectionFacts", true);
    SettingsFile->WriteBool("Window", "TrueShape", true);
    open({1280, 760});
    form->ConstructionSteps1->trigger();
    TracePlayer& player = *form->ConstructionSteps;
    form->Run([this] { form->CubeBtClick(); });
    gxObject& s = *CurrentSolid;
    for (const OnLine& o : {OnLine{A, A1, 0.5}, OnLine{B, B1, 0.25}, OnLine{C, D, 0.5}})
        form->Run([&] { s.PickRef(placeOf(s, o)); });
    auto* list = player.findChild<QListWidget*>("ConstructionSteps");
    ASSERT_TRUE(player.Playing());
    while (true) {
        QApplication::processEvents();
        const QRect seen = list->viewport()->rect();
        const int row = list->currentRow();
        SCOPED_TRACE(row + 1);
        EXPECT_TRUE(seen.contains(list->visualItemRect(list->item(row))));
        if (row > 0) {
            EXPECT_TRUE(seen.contains(list->visualItemRect(list->item(row - 1))));
        }
        if (row + 1 == list->count())
            break;
        form->Run([&] { player.Next(); });
    }
    EXPECT_FALSE(form->FactsDock->isHidden());
    EXPECT_FALSE(form->TrueShapeDock->isHidden());
}

// The section's corners have one name each, in the Section panel, in the steps and in the picture
// (each printed once, with the construction drawn over it), with or without parallel traces.
TEST(PointNames, ThePanelTheStepsAndThePictureNameEachPointAlike)
{
    struct Case {
        const char* name;
        const CatalogueEntry* solid;
        std::array<OnLine, 3> points;
        const char* corners;  // the panel's, sorted (the catalogue's table starts the cube at D)
    };
    const Case cases[] = {
        {"worked cube pentagon", &CubeEntry, {{{A, A1, 0.5}, {B, B1, 0.25}, {C, D, 0.5}}}, "K L P Q R"},
        {"hexagon through three midpoints", &CubeEntry, {{{A, B, 0.5}, {C, C1, 0.5}, {A1, D1, 0.5}}}, "K L M P Q R"},
        {"plane through three vertices", &CubeEntry, {{{A, A, 0}, {C, C, 0}, {C1, C1, 0}}}, "B B1 D D1"},
        {"pyramid through an edge of its base", &Piram4Entry, {{{B, B, 0}, {C, C, 0}, {4, A, 0.5}}}, "B C K P"},
    };
    QImage image(600, 400, QImage::Format_RGB32);
    TCanvas canvas(&image);
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        gxObject s(tc.solid->VertexTable, tc.solid->VertexCount, tc.solid->FaceList, tc.solid->FaceCount);
        PrepareSolid(s, *tc.solid, &canvas, 600, 400);
        s.Redraw();
        s.Rotate(20, -30, 0);
        s.Redraw();
        s.ShowLabels = true;
        s.NamedPoints = [](const gxObject& solid) { return NamedPointsOf(solid, true); };
        for (const OnLine& o : tc.points)
            s.PickRef(placeOf(s, o));
        ASSERT_GT(s.SectionCount, 0);
        const QStringList panel = FactsOf(s)->CornerNames;
        QStringList sorted = panel;
        sorted.sort();
        EXPECT_EQ(sorted.join(' '), tc.corners);
        for (const bool parallels : {true, false}) {
            SCOPED_TRACE(parallels ? "parallel traces" : "no parallel traces");
            TraceInput in;
            for (int i = 0; i < 3; ++i)
                in.points[i] = s.PickedRefs[i];
            in.vertexLabels = s.VertexLabels;
            in.parallels = parallels;
            TracePicture picture(s, ConstructSection(s, in));
            const TraceConstruction& c = picture.construction();
            ASSERT_TRUE(c.complete);
            QStringList steps;
            for (const int32_t p : c.polygon)
                steps << c.points[p].label;
            EXPECT_EQ(steps, panel) << StepsText(c).toStdString();
            picture.setShown(picture.stepCount());
            s.Overlay = [&](TCanvas& onto) { picture.paint(s, onto); };
            const QStringList printed = namesInPicture(s);
            s.Overlay = nullptr;
            for (const QString& name : printed)
                EXPECT_EQ(printed.count(name), 1) << name.toStdString() << " printed twice in "
                                                  << printed.join(' ').toStdString();
            for (const QString& name : panel)
                EXPECT_TRUE(printed.contains(name)) << name.toStdString() << " not in the picture";
        }
    }
}

// Every text names a point one way: the steps' section has the corners the facts name (a given
// point at a vertex, or so near one that it is the vertex, by the vertex's name; P, Q, R only for
// the others, in their order), and a face is spelt as the facts spell it, in every view, with
// parallel traces and without.
TEST(PointNames, TheStepsNameTheGivenPointsAndTheFacesAsTheFactsDo)
{
    using Places = std::function<std::array<PointRef, 3>(const gxObject&)>;
    struct Case {
        const char* name;
        const CatalogueEntry* solid;
        Places points;
        const char* corners; // sorted
    };
    const Case cases[] = {
        {"cube through A1, B, D", &CubeEntry,
         [](const gxObject& s) { return std::array{vertex(s, "A1"), vertex(s, "B"), vertex(s, "D")}; }, "A1 B D"},
        {"cube through A, C, C1", &CubeEntry,
         [](const gxObject& s) { return std::array{vertex(s, "A"), vertex(s, "C"), vertex(s, "C1")}; }, "A A1 C C1"},
        {"cube through a vertex and two midpoints", &CubeEntry,
         [](const gxObject& s) { return std::array{vertex(s, "C1"), midpoint(s, "A", "B"), midpoint(s, "A", "D")}; },
         "C1 K L P Q"},
        {"cube through three midpoints, a hexagon", &CubeEntry,
         [](const gxObject& s) { return std::array{midpoint(s, "A", "B"), midpoint(s, "B", "C"), midpoint(s, "C", "C1")}; },
         "K L M P Q R"},
        {"the worked pentagon", &CubeEntry,
         [](const gxObject& s) {
             return std::array{midpoint(s, "A", "A1"), onEdge(s, "B", "B1", 0.25), midpoint(s, "C", "D")};
         },
         "K L P Q R"},
        {"a ratio that rounds onto B1", &CubeEntry,
         [](const gxObject& s) { return std::array{vertex(s, "A"), onEdge(s, "B", "B1", 1 - 1e-17), vertex(s, "D1")}; },
         "A B1 D1"},
        {"a ratio that rounds onto B", &CubeEntry,
         [](const gxObject& s) { return std::array{midpoint(s, "A", "A1"), onEdge(s, "B", "B1", 1e-17), midpoint(s, "C", "C1")}; },
         "B D1 P Q"},
        {"pyramid through a base edge and a point of SA", &Piram4Entry,
         [](const gxObject& s) { return std::array{vertex(s, "B"), vertex(s, "C"), onEdge(s, "S", "A", 0.5)}; },
         "B C K P"},
        {"prism through A, B1 and the midpoint of CC1", &Prism3Entry,
         [](const gxObject& s) { return std::array{vertex(s, "A"), vertex(s, "B1"), midpoint(s, "C", "C1")}; },
         "A B1 P"},
    };
    const std::array<double, 3> views[] = {{20, -30, 0}, {-35, 50, 10}, {70, 15, -20}, {-10, 160, 30}};
    QImage image(600, 400, QImage::Format_RGB32);
    TCanvas canvas(&image);
    for (const Case& tc : cases)
        for (const auto& view : views) {
            SCOPED_TRACE(tc.name + QStringLiteral(", view %1 %2 %3").arg(view[0]).arg(view[1]).arg(view[2]).toStdString());
            gxObject s(tc.solid->VertexTable, tc.solid->VertexCount, tc.solid->FaceList, tc.solid->FaceCount);
            PrepareSolid(s, *tc.solid, &canvas, 600, 400);
            s.Rotate(view[0], view[1], view[2]);
            s.Redraw();
            for (const PointRef& p : tc.points(s))
                s.PickRef(p);
            ASSERT_GT(s.SectionCount, 0);
            QStringList facts = FactsOf(s)->CornerNames;
            facts.sort();
            EXPECT_EQ(facts.join(' '), tc.corners);
            for (const bool parallels : {true, false}) {
                SCOPED_TRACE(parallels ? "parallel traces" : "no parallel traces");
                const TraceConstruction c = ConstructSection(s, PickedInput(s, parallels));
                ASSERT_TRUE(c.complete);
                QStringList steps;
                for (const int32_t p : c.polygon)
                    steps << c.points[p].label;
                steps.sort();
                const QString text = StepsText(c);
                EXPECT_EQ(steps, facts) << text.toStdString();
                // Any spelling of a face round it, other than the facts', is a second name.
                for (int32_t f = 0; f < s.FaceCount; ++f) {
                    const FaceRecord& face = s.Faces[f];
                    const QString named = FaceName(s, f);
                    for (int32_t start = 0; start < face.Count; ++start)
                        for (const int step : {1, face.Count - 1}) {
                            QString spelt;
                            for (int32_t k = 0; k < face.Count; ++k)
                                spelt += VertexName(s, face.Index[(start + k * step) % face.Count]);
                            if (spelt == named)
                                continue;
                            EXPECT_FALSE(text.contains(QRegularExpression("(?<![A-Z0-9])" + spelt + "(?![0-9])")))
                                << spelt.toStdString() << " for " << named.toStdString() << " in\n" << text.toStdString();
                        }
                }
            }
        }
}
