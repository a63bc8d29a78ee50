#include "catalogue/catalogue.h"
#include "catalogue/revolution.h"
#include "catalogue/sizedsolids.h"
#include "names/labels.h"
#include "practise/practise.h"
#include "trace/trace.h"
#include "tests/namedplaces.h"
#include "tests/tracefixtures.h"
#include <gtest/gtest.h>
#include <string>

namespace {

using Known = Practise::Known;
using LineRef = Practise::LineRef;
using Tool = Practise::Tool;

Known point(int32_t i) { return {Known::Kind::Point, i}; }
Known vertex(int32_t v) { return {Known::Kind::Vertex, v}; }
LineRef traceIn(int32_t face) { return {LineRef::Kind::Trace, face}; }
LineRef edgeLine(int32_t edge) { return {LineRef::Kind::Edge, edge}; }

Practise::Action drawLine(Known a, Known b) { return {.tool = Tool::Line, .a = a, .b = b}; }
Practise::Action meet(LineRef l, LineRef m) { return {.tool = Tool::Meet, .first = l, .second = m}; }
Practise::Action parallel(Known a, LineRef l) { return {.tool = Tool::Parallel, .a = a, .first = l}; }
Practise::Action side(LineRef l) { return {.tool = Tool::Side, .first = l}; }

// Applies the generator's construction, from the start or from where the pupil stands.
void replayShortest(Practise& p, size_t count)
{
    const std::vector<Practise::Action> shortest = p.shortest();
    for (size_t k = 0; k < count; ++k) {
        const Practise::Outcome o = p.apply(shortest[k]);
        ASSERT_TRUE(o.accepted) << "action " << k + 1 << ": " << o.text.toStdString();
    }
}

// Asks for hints until the section is finished; false when one is missing or refused.
void finishByHints(Practise& p)
{
    for (int k = 0; !p.finished(); ++k) {
        ASSERT_LT(k, 200);
        ASSERT_TRUE(p.hint()) << "no hint after " << p.steps() << " steps";
        const Practise::Outcome o = p.takeHint();
        ASSERT_TRUE(o.accepted) << o.text.toStdString();
    }
}

// The worked cube case: P the midpoint of AA1, Q on BB1 with BQ : QB1 = 1 : 3, R the midpoint of CD.
struct WorkedCube {
    std::unique_ptr<gxObject> solid = load(CubeEntry);
    TraceInput input;

    explicit WorkedCube(bool parallels)
    {
        input.points = {placeOf(*solid, {A, A1, 0.5}), placeOf(*solid, {B, B1, 0.25}), placeOf(*solid, {C, D, 0.5})};
        input.vertexLabels = CubeLabels;
        input.parallels = parallels;
    }
    int32_t edge(int32_t a, int32_t b) const
    {
        for (size_t e = 0; e < solid->Edges.size(); ++e) {
            const EdgeRecord& r = solid->Edges[e];
            if ((r.Vertex1 == a && r.Vertex2 == b) || (r.Vertex1 == b && r.Vertex2 == a))
                return int32_t(e);
        }
        return -1;
    }
    // The face whose vertices include all of these.
    int32_t face(std::initializer_list<int32_t> vertices) const
    {
        for (size_t f = 0; f < solid->Faces.size(); ++f) {
            const FaceRecord& r = solid->Faces[f];
            if (std::ranges::all_of(vertices, [&](int32_t v) { return std::find(r.Index, r.Index + r.Count, v) != r.Index + r.Count; }))
                return int32_t(f);
        }
        return -1;
    }
};

} // namespace

// The generator's own construction, made with the pupil's tools, is accepted step by step and
// finishes the section; and from any point along it, hints alone finish it too.
TEST(Practise, TheShortestConstructionAndHintsFinishEverySection)
{
    constexpr int Positions = 6;
    RandomPoints random(20261222);
    for (const CatalogueMaker make : CatalogueSolids()) {
        const CatalogueEntry entry = make();
        SCOPED_TRACE(entry.Name);
        std::unique_ptr<gxObject> s = load(entry);
        int finished = 0;
        for (int i = 0; i < Positions; ++i) {
            s->Rotate(random.uniform(-180, 180), random.uniform(-180, 180), random.uniform(-180, 180));
            s->Redraw();
            TraceInput in = random.input(*s, i % 3);
            in.parallels = i % 2 == 0;
            const Practise whole(*s, in);
            if (!whole.valid())
                continue;
            SCOPED_TRACE("position " + std::to_string(i) + ", the steps:\n" + StepsText(ConstructSection(*s, in)).toStdString());
            Practise replayed(*s, in);
            replayShortest(replayed, replayed.shortest().size());
            if (HasFailure())
                return;
            EXPECT_TRUE(replayed.finished());
            EXPECT_EQ(replayed.steps(), int(replayed.shortest().size()));
            EXPECT_TRUE(replayed.closingMessage().endsWith(
                QStringLiteral(": %1 steps, 0 hints, 0 mistakes. The shortest construction takes %1 steps.")
                    .arg(replayed.shortest().size())))
                << replayed.closingMessage().toStdString();

            Practise hinted(*s, in);
            const size_t prefix = size_t(random.below(hinted.shortest().size()));
            replayShortest(hinted, prefix);
            finishByHints(hinted);
            EXPECT_EQ(hinted.mistakes(), 0);
            if (HasFailure())
                return;
            ++finished;
        }
        // A round solid's sections are shown, not practised.
        if (entry.Kind == 0) {
            EXPECT_GT(finished, 0);
        }
    }
    ReleaseGeneratedBuffers();
}

// A round solid's section is built by generators and circles, not by the ruler actions in faces'
// planes that practise checks: practise says so rather than asking for a pick, and never words a
// step by the drawn model's facets.
TEST(Practise, ARoundSolidsSectionIsShownNotPractised)
{
    const CatalogueEntry entry = ConeEntry();
    std::unique_ptr<gxObject> s = load(entry);
    const int32_t apex = s->VertexCount - 1;
    struct Case {
        const char* name;
        std::array<PointRef, 3> points;
    };
    // Ring vertices 0, 10 and 30 on the base, and the midpoints of generators: the edges from the
    // ring vertices to the apex.
    const auto generatorMiddle = [&](int32_t k) {
        for (size_t e = 0; e < s->Edges.size(); ++e)
            if ((s->Edges[e].Vertex1 == k && s->Edges[e].Vertex2 == apex) || (s->Edges[e].Vertex2 == k && s->Edges[e].Vertex1 == apex))
                return PointRef{PointRef::Kind::Edge, int32_t(e), 0.5, {}};
        return PointRef{};
    };
    const Case cases[] = {
        {"through the apex", {PointRef{PointRef::Kind::Vertex, apex, 0, {}}, {PointRef::Kind::Vertex, 0, 0, {}}, {PointRef::Kind::Vertex, 30, 0, {}}}},
        {"an ellipse", {generatorMiddle(0), {PointRef::Kind::Vertex, 10, 0, {}}, {PointRef::Kind::Vertex, 30, 0, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TraceInput in;
        in.points = c.points;
        s->VertexLabels = in.vertexLabels = LabelsOf(entry);
        const Practise p(*s, in);
        EXPECT_FALSE(p.valid());
        EXPECT_EQ(p.refusal(), "Practise does not take round solids yet: the Construction steps panel shows how this "
                               "section is built by generators and circles.");
    }
    ReleaseGeneratedBuffers();
}

// On a pyramid far flatter than it is wide, every line meets every face's plane at a glancing
// angle: the generator's construction projects such lines, and the pupil may do the same.
TEST(Practise, AFlatPyramidsSectionIsConstructedWithGlancingProjections)
{
    const CatalogueEntry entry = SizedEntry({SizedKind::Pyramid, {12, 5, 0.2}});
    std::unique_ptr<gxObject> s = load(entry);
    TraceInput in;
    s->VertexLabels = in.vertexLabels = LabelsOf(entry);
    in.points = {midpoint(*s, "S", "A"), vertex(*s, "C"), midpoint(*s, "I", "S")};
    Practise replayed(*s, in);
    ASSERT_TRUE(replayed.valid());
    replayShortest(replayed, replayed.shortest().size());
    EXPECT_TRUE(replayed.finished());
    Practise hinted(*s, in);
    finishByHints(hinted);
    EXPECT_EQ(hinted.mistakes(), 0);
    ReleaseGeneratedBuffers();
}

// Every kind of wrong action is refused with its reason; a wrong step is counted, an action that
// only repeats one is not.
TEST(Practise, WrongActionsAreRefusedWithTheirReason)
{
    const WorkedCube cube(true);
    const int32_t ab = cube.edge(A, B), ad = cube.edge(A, D), bc = cube.edge(B, C), cd = cube.edge(C, D),
                  aa1 = cube.edge(A, A1);
    const int32_t front = cube.face({A, B, B1}), right = cube.face({C, D, D1}), left = cube.face({A, D, D1});
    const Known P = point(0), Q = point(1), R = point(2);
    struct Case {
        const char* name;
        std::vector<Practise::Action> before;
        Practise::Action wrong;
        const char* reason;
        bool mistake;
    };
    const Case cases[] = {
        {"a line through two points in no common face", {}, drawLine(P, R),
         "P and R do not lie in one face's plane, so the line PR is not a trace.", true},
        {"a line through vertices off the plane", {}, drawLine(vertex(A), vertex(C)),
         "This line is not in the cutting plane.", true},
        {"lines that only seem to cross", {drawLine(P, Q)}, meet(traceIn(front), edgeLine(ad)),
         "Lines PQ and AD do not meet: they lie in different planes.", true},
        {"parallel lines", {}, meet(edgeLine(ab), edgeLine(cd)), "Lines AB and CD are parallel: they do not meet.", true},
        {"a meeting off the cutting plane", {}, meet(edgeLine(ab), edgeLine(bc)),
         "Lines AB and BC meet outside the cutting plane.", true},
        {"a segment that is an edge", {}, side(edgeLine(ab)), "That segment is not inside a face.", true},
        {"a parallel off the plane", {}, parallel(P, edgeLine(ab)), "This line is not in the cutting plane.", true},
        {"a parallel in no face", {drawLine(P, Q), side(traceIn(front)), parallel(R, traceIn(front)), side(traceIn(right)),
                                   drawLine(P, point(3))},
         parallel(R, traceIn(left)), "The line through R parallel to PL lies in no face's plane, so it is not a trace.", true},
        {"a line drawn twice", {drawLine(P, Q)}, drawLine(Q, P), "Line QP is drawn already.", false},
        {"a side marked twice", {drawLine(P, Q), side(traceIn(front))}, side(traceIn(front)),
         "That side is marked already.", false},
        {"a point found twice", {drawLine(P, Q)}, meet(traceIn(front), edgeLine(aa1)),
         "Lines PQ and AA1 meet at P, which is known already.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Practise p(*cube.solid, cube.input);
        ASSERT_TRUE(p.valid());
        for (const Practise::Action& a : c.before)
            ASSERT_TRUE(p.apply(a).accepted) << p.events().back().outcome.text.toStdString();
        const TraceConstruction before = p.work();
        const Practise::Outcome o = p.apply(c.wrong);
        EXPECT_FALSE(o.accepted);
        EXPECT_EQ(o.text.toStdString(), c.reason);
        EXPECT_EQ(o.mistake, c.mistake);
        EXPECT_EQ(p.mistakes(), c.mistake ? 1 : 0);
        EXPECT_EQ(p.work().steps.size(), before.steps.size());
        EXPECT_EQ(p.work().points.size(), before.points.size());
    }
}

// The pupil's words are the player's, a hint names the next step from where the pupil stands,
// a step taken back is gone but its mistakes stay counted, and the end says how it went.
TEST(Practise, WorkedCubeFromHintsToTheClosingMessage)
{
    const WorkedCube cube(false);
    Practise p(*cube.solid, cube.input);
    ASSERT_TRUE(p.valid());
    const int32_t front = cube.face({A, B, B1});
    ASSERT_TRUE(p.hint());
    EXPECT_EQ(p.hint()->text, "Draw line PQ: P and Q lie in plane AA1B1B.");
    EXPECT_EQ(p.apply(drawLine(point(0), point(1))).text,
              "P and Q lie in face AA1B1B: line PQ is the trace of the cutting plane there.");
    EXPECT_EQ(p.hint()->text, "Mark the side that line PQ gives in face AA1B1B.");
    EXPECT_EQ(p.apply(side(traceIn(front))).text, "PQ is a side of the section.");
    EXPECT_EQ(p.hint()->text, "Extend PQ until it meets line AB.");
    EXPECT_TRUE(p.takeHint().text.startsWith("Line PQ meets line AB at X;"));

    EXPECT_FALSE(p.apply(drawLine(point(0), point(2))).accepted);
    EXPECT_TRUE(p.apply({.tool = Tool::ExtendEdge, .first = edgeLine(cube.edge(A, D))}).accepted);
    EXPECT_EQ(p.steps(), 4);
    EXPECT_TRUE(p.undo());
    EXPECT_EQ(p.steps(), 3);
    EXPECT_EQ(p.mistakes(), 1);

    finishByHints(p);
    const int steps = p.steps();
    EXPECT_EQ(p.closingMessage(), QStringLiteral("The section is the pentagon PQKRL: %1 steps, %2 hints, 1 mistake. "
                                                 "The shortest construction takes %3 steps.")
                                      .arg(steps)
                                      .arg(steps - 2)
                                      .arg(p.shortest().size()));
    // The attempt for the player: every step kept, the refusal in its place.
    const TraceConstruction attempt = p.attempt();
    ASSERT_EQ(attempt.steps.size(), size_t(steps + 1));
    EXPECT_EQ(attempt.steps[3].reason, "Refused: P and R do not lie in one face's plane, so the line PR is not a trace.");
    EXPECT_TRUE(attempt.steps[2].reason.startsWith("(hint) Line PQ meets line AB at X"));
    EXPECT_TRUE(attempt.complete);
}
