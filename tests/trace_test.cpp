#include "catalogue/catalogue.h"
#include "construction/trace.h"
#include "section/plane.h"
#include "section/vector3.h"
#include "solid/gxobject.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace {

std::unique_ptr<gxObject> load(const CatalogueEntry& e)
{
    auto solid = std::make_unique<gxObject>(e.VertexTable, e.VertexCount, e.FaceList, e.FaceCount);
    solid->SetScale(e.Scale, e.Scale, e.Scale);
    solid->Rotate(e.AngleX, e.AngleY, e.AngleZ);
    solid->Redraw();
    return solid;
}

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

// Picks the three points into the solid and lets the section code build its polygon.
std::vector<Point3D> sectionPolygon(gxObject& s, const TraceInput& in)
{
    s.PickedCount = 3;
    for (int i = 0; i < 3; ++i) {
        s.PickedPoints[i] = in.points[i];
        s.PickedFaces[i] = in.faces[i];
    }
    s.BuildSection();
    return {s.SectionPolygon.begin(), s.SectionPolygon.begin() + s.SectionCount};
}

// What every construction must be: steps that use only points known before them, auxiliary
// points on the cutting plane and on their edge's line, sides inside faces, and together the
// very polygon the section code builds, side by side and vertex by vertex.
void expectSoundConstruction(gxObject& s, const TraceInput& in, const TraceConstruction& c)
{
    const double r = radiusOf(s), on = 1e-9 * r;
    const std::vector<Point3D> polygon = sectionPolygon(s, in);
    const std::optional<Plane> plane = PlaneThroughPoints(in.points[0], in.points[1], in.points[2]);
    ASSERT_TRUE(plane);
    ASSERT_TRUE(c.complete);
    ASSERT_FALSE(c.steps.empty());

    std::vector<bool> known(c.points.size(), false);
    for (int i = 0; i < 3; ++i)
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

class RandomPoints {
public:
    explicit RandomPoints(unsigned seed) : rng_(seed) {}

    double uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng_); }
    int32_t below(size_t n) { return std::uniform_int_distribution<int32_t>(0, int32_t(n) - 1)(rng_); }

    // A point of the surface and the face it lies on: at a vertex, at an edge's midpoint,
    // anywhere on an edge, or inside a face.
    std::pair<Point3D, int32_t> point(const gxObject& s, int kind)
    {
        if (kind == 0) {
            const int32_t f = below(s.Faces.size());
            return {s.Vertices[s.Faces[f].Index[below(s.Faces[f].Count)]], f};
        }
        const EdgeRecord& e = s.Edges[below(s.Edges.size())];
        const Point3D& a = s.Vertices[e.Vertex1];
        const Point3D& b = s.Vertices[e.Vertex2];
        if (kind == 1)
            return {0.5 * (a + b), e.Face1};
        if (kind == 2)
            return {a + uniform(0.05, 0.95) * (b - a), e.Face2};
        const int32_t f = below(s.Faces.size());
        const FaceRecord& face = s.Faces[f];
        Point3D p;
        double total = 0;
        for (int32_t j = 0; j < face.Count; ++j) {
            const double w = uniform(0.05, 1);
            p = p + w * s.Vertices[face.Index[j]];
            total += w;
        }
        return {(1.0 / total) * p, f};
    }

    // Three points: of random kinds, or the two ends of an edge and a third (a plane along an
    // edge), or a vertex and two more (a plane through a vertex).
    TraceInput input(const gxObject& s, int mode)
    {
        TraceInput in;
        for (int i = 0; i < 3; ++i)
            std::tie(in.points[i], in.faces[i]) = point(s, below(4));
        if (mode == 1) {
            const EdgeRecord& e = s.Edges[below(s.Edges.size())];
            in.points[0] = s.Vertices[e.Vertex1];
            in.points[1] = s.Vertices[e.Vertex2];
            in.faces[0] = e.Face1;
            in.faces[1] = e.Face2;
        } else if (mode == 2) {
            std::tie(in.points[0], in.faces[0]) = point(s, 0);
        }
        return in;
    }

private:
    std::mt19937 rng_;
};

} // namespace

TEST(TraceConstruction, EverySectionOfEverySolidIsBuiltByTheRules)
{
    constexpr int Positions = 30;
    RandomPoints random(20261217);
    const auto solids = CatalogueSolids();
    for (size_t k = 0; k < solids.size(); ++k) {
        const CatalogueEntry entry = solids[k]();
        SCOPED_TRACE(entry.Name);
        std::unique_ptr<gxObject> s = load(entry);
        int built = 0;
        for (int i = 0; i < Positions; ++i) {
            SCOPED_TRACE("position " + std::to_string(i));
            s->Rotate(random.uniform(-180, 180), random.uniform(-180, 180), random.uniform(-180, 180));
            s->Redraw();
            for (int mode = 0; mode < 3; ++mode) {
                const TraceInput in = random.input(*s, mode);
                if ((in.faces[0] == in.faces[1] && in.faces[1] == in.faces[2]) ||
                    !PlaneThroughPoints(in.points[0], in.points[1], in.points[2]))
                    continue;
                SCOPED_TRACE("mode " + std::to_string(mode));
                expectSoundConstruction(*s, in, ConstructSection(*s, in));
                ++built;
                if (HasFailure())
                    return;
            }
        }
        EXPECT_GT(built, Positions);
    }
}
