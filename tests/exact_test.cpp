#include "catalogue/catalogue.h"
#include "catalogue/sizedsolids.h"
#include "construction/pointentry.h"
#include "exact/framegeometry.h"
#include "exact/radical.h"
#include "exact/solidframe.h"
#include "names/labels.h"
#include "measure/givenmeasures.h"
#include "measure/sectionfacts.h"
#include "section/vector3.h"
#include <QRandomGenerator>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

// A solid named and measured as the program does it, at its scale and turned off its axes so that
// nothing exact survives in the model's coordinates by chance, with the places picked as typed.
struct Shown {
    std::unique_ptr<gxObject> Solid;
    // A plane given otherwise than by three points takes its line or plane first, as the window does.
    explicit Shown(const CatalogueEntry& entry, const QStringList& places = {},
                   PlaneKind by = PlaneKind::ThreePoints, const QStringList& reference = {})
        : Solid(std::make_unique<gxObject>(entry.VertexTable, entry.VertexCount, entry.FaceList, entry.FaceCount))
    {
        gxObject& s = *Solid;
        s.SetKind(entry.Kind);
        s.VertexLabels = LabelsOf(entry);
        const EdgeRecord& first = s.Edges[0];
        s.OwnFirstEdgeLength =
            entry.OwnLengths ? Length(entry.VertexTable[first.Vertex2] - entry.VertexTable[first.Vertex1]) : 0;
        s.SetScale(entry.Scale, entry.Scale, entry.Scale);
        s.Rotate(23, -37, 11);
        s.Redraw();
        s.PlaneBy = by;
        for (const QString& place : reference)
            s.PlaneReference.push_back(ParsePointEntry(place, {s, entry.Name}));
        for (const QString& place : places)
            Solid->PickRef(ParsePointEntry(place, {*Solid, entry.Name}));
    }
};

QString text(const Radical& r)
{
    return RadicalText(r);
}

} // namespace

TEST(ExactNumbers, RootsComeOutAsATextbookWritesThem)
{
    struct Case {
        Rational square;
        const char* text;
    };
    const Case cases[] = {
        {Rational(261), "3\u221a29"},       // 9·29
        {Rational(4, 29), "2\u221a29/29"},  // 2/√29
        {Rational(18, 4), "3\u221a2/2"},
        {Rational(1, 8), "\u221a2/4"},
        {Rational(9, 4), "3/2"},
        {Rational(0), "0"},
        {Rational(1, 3), "\u221a3/3"},
        // A prime squared beyond the trial divisions: 1000003².
        {Rational(Whole(1000003) * 1000003 * 5), "1000003\u221a5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(SqrtOf(c.square)), QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(SqrtOf(c.square).square(), c.square) << c.text;
    }
    EXPECT_EQ(text(SqrtOf(2) * SqrtOf(6)), QString::fromUtf8("2\u221a3"));
    EXPECT_EQ(text(Radical(1) / SqrtOf(3)), QString::fromUtf8("\u221a3/3"));
    EXPECT_EQ(text(*SumOf(SqrtOf(8), SqrtOf(2))), QString::fromUtf8("3\u221a2"));
    EXPECT_FALSE(SumOf(SqrtOf(2), SqrtOf(3)));
    EXPECT_EQ(text(Radical(Rational(-1, 2))), "-1/2");
}

TEST(ExactNumbers, WhatDoesNotFitHasNoExactForm)
{
    const Rational huge(Whole(1) << 100);
    EXPECT_THROW(huge * huge, NoExactForm);
    EXPECT_THROW(SqrtOf(huge), NoExactForm);
    EXPECT_THROW(Rational(1) / Rational(0), NoExactForm);
    // The crosswise cancelling keeps a product that fits.
    EXPECT_EQ(Rational(huge.num(), 3) * Rational(3, huge.num()), Rational(1));
}

TEST(ExactNumbers, DecimalsAreReadAsFractionsOnlyWhereTheyAreOne)
{
    struct Case {
        double x;
        std::optional<Rational> read;
    };
    const Case cases[] = {
        {1.0 / 3, Rational(1, 3)},  {-0.75, Rational(-3, 4)},      {1.234, Rational(617, 500)},
        {2.0 / 3 + 1e-15, Rational(2, 3)}, {std::sqrt(2.0), std::nullopt}, {std::numbers::pi, std::nullopt},
        {(1 + std::sqrt(5.0)) / 4, std::nullopt},  // the pentagon's cos 36°
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecogniseRational(c.x, 1000, 1e-10), c.read) << c.x;
}

// Which solids have a frame with rational vertices: those of rational sizes on a triangle, a
// square or a hexagon; not round solids, pentagons or sizes such as π.
TEST(ExactFrame, SolidsOfRationalSizesHaveOne)
{
    struct Case {
        const char* name;
        std::function<CatalogueEntry()> entry;
        bool exact;
        bool cartesian;
    };
    const Case cases[] = {
        {"cuboid 3 4 6", [] { return SizedEntry({SizedKind::Cuboid, {3, 4, 6}}); }, true, true},
        {"cuboid 1.25 0.5 7", [] { return SizedEntry({SizedKind::Cuboid, {1.25, 0.5, 7}}); }, true, true},
        {"cuboid with a side pi", [] { return SizedEntry({SizedKind::Cuboid, {1, std::numbers::pi, 1}}); }, false, false},
        {"the catalogue's cube", [] { return CubeEntry; }, true, true},
        {"regular tetrahedron", [] { return SizedEntry({SizedKind::Tetrahedron, {2}}); }, true, false},
        {"triangular prism", [] { return SizedEntry({SizedKind::Prism, {3, 2, 5}}); }, true, false},
        {"quadrilateral pyramid", [] { return SizedEntry({SizedKind::Pyramid, {4, 6, 4}}); }, true, true},
        {"hexagonal pyramid", [] { return SizedEntry({SizedKind::Pyramid, {6, 1, 2}}); }, true, false},
        {"hexagonal prism", [] { return SizedEntry({SizedKind::Prism, {6, 1.5, 2}}); }, true, false},
        {"pentagonal prism", [] { return SizedEntry({SizedKind::Prism, {5, 1, 2}}); }, false, false},
        {"cone", [] { return SizedEntry({SizedKind::Cone, {1, 2}}); }, false, false},
        {"the catalogue's icosahedron", [] { return IcosaEntry; }, false, false},
        // Its top stands at the rounded third 0.333 of the base, not at a third.
        {"the catalogue's truncated pyramid", [] { return UPiram4Entry; }, false, false},
    };
    for (const Case& c : cases) {
        const Shown shown(c.entry());
        const gxObject& s = *shown.Solid;
        const std::optional<SolidFrame> frame = FrameOf(s, UnitOf(s).first);
        ASSERT_EQ(frame.has_value(), c.exact) << c.name;
        if (!frame)
            continue;
        EXPECT_EQ(frame->Cartesian, c.cartesian) << c.name;
        for (int32_t v = 0; v < s.VertexCount; ++v)
            EXPECT_LT(Length(ModelPoint(*frame, frame->Vertices[v]) - s.Vertices[v]), 1e-9) << c.name << " vertex " << v;
    }
}

// Sections whose measures are known in closed form, each line as the Section panel, Copy and
// --facts give it.
TEST(ExactFacts, SectionsAnswerInClosedForm)
{
    struct Case {
        const char* name;
        std::function<CatalogueEntry()> entry;
        QStringList places;
        std::vector<const char*> lines;
        PlaneKind by = PlaneKind::ThreePoints;
        QStringList reference = {};
    };
    const Case cases[] = {
        // A triangle with sides 3√5, 2√13 and 5 in the plane 4x + 3y + 2z = 12.
        {"cuboid 3 4 6 through A1, B, D", [] { return SizedEntry({SizedKind::Cuboid, {3, 4, 6}}); }, {"A1", "B", "D"},
         {" = 3\u221a5 = 6.708\n", " = 5.000\n", " = 2\u221a13 = 7.211\n", "Area: 3\u221a29 = 16.155",
          "Angle with the base ABCD: arccos(2\u221a29/29) = 68.20\u00b0", "  A: 12\u221a29/29 = 2.228, side 1",
          "Plane: 4x + 3y + 2z = 12", "Frame: A at the origin, x along AB, y along AD, z along AA1",
          "Volumes: 12.000 on side 1, 60.000 on side 2", "Ratio of the volumes: 1 : 5"}},
        // The plane of symmetry through an edge: half the dihedral angle arccos(1/3) with the base.
        {"regular tetrahedron of edge 1 through AB and the midpoint of CD",
         [] { return SizedEntry({SizedKind::Tetrahedron, {1}}); }, {"A", "B", "mid:CD"},
         {"Area: \u221a2/4 = 0.354", "Angle with the base ABC: arccos(\u221a6/3) = 35.26\u00b0",
          "Ratio of the volumes: 1 : 1", "Perimeter: 2.732"}},
        // The plane through B and the midpoint N of DD1 parallel to AC meets AA1 and CC1 a
        // quarter of the way up: a rhombus with diagonals BN = 3/2 and KL = √2.
        {"unit cube through B and N on DD1 parallel to AC", [] { return CubeEntry; }, {"B", "AA1@1/4", "CC1@1/4"},
         {"Area: 3\u221a2/4 a\u00b2 = 1.061 a\u00b2", "Angle with the base ABCD: arccos(2\u221a2/3) = 19.47\u00b0",
          "Plane: x - y + 4z = 1", "Ratio of the volumes: 1 : 3", "  A: \u221a2/6 a = 0.236 a, side 1"}},
        // Through the midpoints M of AB and N of AD parallel to SA: the midline MK of SAB is
        // parallel to SA, so M, N and the midpoint K of SB set the plane 2x + 2y - 3z = 6, which
        // meets SC a quarter of the way down. Its pentagon's projection on the base has area 45/4.
        {"pyramid SABCD 6, 4 parallel to SA", [] { return SizedEntry({SizedKind::Pyramid, {4, 6, 4}}); },
         {"mid:AB", "mid:AD", "mid:SB"},
         {"Shape: pentagon", "Area: 15\u221a17/4 = 15.462", "Plane: 2x + 2y - 3z = 6",
          "Angle with the base ABCD: arccos(3\u221a17/17) = 43.31\u00b0", "  S: 6\u221a17/17 = 1.455, side 1",
          "Projection onto the base: 45/4 = 11.250"}},
        // The same two planes given as the textbook gives them, and two perpendicular ones: the
        // plane across the diagonal AC1 through B, and the diagonal plane AA1C1C.
        {"unit cube through B and N parallel to AC, as defined", [] { return CubeEntry; }, {"B", "mid:DD1"},
         {"Area: 3\u221a2/4 a\u00b2 = 1.061 a\u00b2", "Plane: x - y + 4z = 1", "Ratio of the volumes: 1 : 3"},
         PlaneKind::TwoPointsParallelToLine, {"A", "C"}},
        {"pyramid SABCD through M and N parallel to SA, as defined",
         [] { return SizedEntry({SizedKind::Pyramid, {4, 6, 4}}); }, {"mid:AB", "mid:AD"},
         {"Area: 15\u221a17/4 = 15.462", "Plane: 2x + 2y - 3z = 6"}, PlaneKind::TwoPointsParallelToLine, {"S", "A"}},
        {"unit cube through B perpendicular to AC1", [] { return CubeEntry; }, {"B"},
         {"Area: \u221a3/2 a\u00b2 = 0.866 a\u00b2", "Angle with the base ABCD: arccos(\u221a3/3) = 54.74\u00b0"},
         PlaneKind::PointPerpendicularToLine, {"A", "C1"}},
        {"unit cube through A and C1 perpendicular to ABC", [] { return CubeEntry; }, {"A", "C1"},
         {"Area: \u221a2 a\u00b2 = 1.414 a\u00b2", "Ratio of the volumes: 1 : 1"}, PlaneKind::TwoPointsPerpendicularToPlane,
         {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        const Shown shown(c.entry(), c.places, c.by, c.reference);
        ASSERT_GE(shown.Solid->SectionCount, 3) << c.name;
        // The sides' names depend on where the walk round the section starts; their lengths not.
        const QString text = FactsText(*shown.Solid).join('\n') + '\n';
        for (const char* line : c.lines)
            EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << c.name << ": " << line << "\n" << text.toStdString();
    }
}

// Over many solids of random rational sizes cut through random rational places, every exact form
// evaluates to the decimal beside it.
TEST(ExactFacts, ExactFormsAgreeWithTheDecimals)
{
    QRandomGenerator random(34);
    const auto size = [&] { return double(random.bounded(1, 40)) / 4; };
    const std::function<SolidSizes()> solids[] = {
        [&] { return SolidSizes{SizedKind::Cuboid, {size(), size(), size()}}; },
        [&] { return SolidSizes{SizedKind::Tetrahedron, {size()}}; },
        [&] { return SolidSizes{SizedKind::Prism, {double(std::array{3, 4, 6}[random.bounded(3)]), size(), size()}}; },
        [&] { return SolidSizes{SizedKind::Pyramid, {double(std::array{3, 4, 6}[random.bounded(3)]), size(), size()}}; },
    };
    int measured = 0;
    for (int round = 0; round < 200; ++round) {
        const SolidSizes sizes = solids[round % 4]();
        Shown shown(SizedEntry(sizes));
        gxObject& s = *shown.Solid;
        for (int k = 0; k < 3; ++k) {
            const int n = random.bounded(2, 7);
            s.PickRef({PointRef::Kind::Edge, int32_t(random.bounded(s.EdgeCount)), double(random.bounded(1, n)) / n, {}});
        }
        const std::optional<SectionFacts> facts = FactsOf(s);
        if (!facts)
            continue;
        SCOPED_TRACE(SizesText(sizes).toStdString());
        ASSERT_TRUE(facts->Exact);
        const ExactFacts& exact = *facts->Exact;
        const auto agree = [](const Radical& r, double decimal) {
            EXPECT_NEAR(r.toDouble(), decimal, 1e-9 * std::max(1.0, decimal)) << RadicalText(r).toStdString();
        };
        for (size_t j = 0; j < facts->Sides.size(); ++j)
            agree(exact.Sides[j], facts->Sides[j]);
        if (exact.Perimeter)
            agree(*exact.Perimeter, facts->Perimeter);
        agree(exact.Area, facts->Area);
        agree(exact.BaseCosine, std::cos(facts->BaseAngle * std::numbers::pi / 180));
        for (size_t f = 0; f < facts->FaceAngles.size(); ++f)
            agree(exact.FaceCosines[f], std::cos(facts->FaceAngles[f].Degrees * std::numbers::pi / 180));
        for (size_t v = 0; v < facts->Distances.size(); ++v)
            agree(exact.Distances[v], facts->Distances[v].Length);
        agree(exact.Volumes[0], facts->Volumes[0]);
        agree(exact.Volumes[1], facts->Volumes[1]);
        agree(exact.ProjectedArea, facts->ProjectedArea);
        ++measured;
    }
    EXPECT_GT(measured, 50) << "most random picks make a section";
}

// What a problem asks about named points and lines, exact where the solid is.
TEST(GivenMeasures, DistancesAndAnglesOfNamedPointsAndLines)
{
    struct Case {
        const char* name;
        std::function<CatalogueEntry()> entry;
        QStringList places;
        GivenMeasures asked;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        // The plane x + y + z = 1 of the unit cube: AC1 is its normal, C1 lies 2/√3 from it.
        {"unit cube through A1, B, D", [] { return CubeEntry; }, {"A1", "B", "D"},
         {{"C1", "A"}, {"AC1", "AA1"}, {}},
         {"Distance from C1 to the plane: 2\u221a3/3 a = 1.155 a", "Distance from A to the plane: \u221a3/3 a = 0.577 a",
          "Angle between AC1 and the plane: 90.00\u00b0", "Angle between AA1 and the plane: arcsin(\u221a3/3) = 35.26\u00b0"}},
        // Two skew face diagonals: their common perpendicular is a third of the space diagonal.
        {"unit cube, face diagonals", [] { return CubeEntry; }, {}, {{}, {}, {"AB1,BC1"}},
         {"Distance between AB1 and BC1: \u221a3/3 a = 0.577 a", "Angle between AB1 and BC1: 60.00\u00b0"}},
        {"cuboid 3 4 6 through A1, B, D", [] { return SizedEntry({SizedKind::Cuboid, {3, 4, 6}}); }, {"A1", "B", "D"},
         {{"C1"}, {}, {"AA1, BD"}},
         {"Distance from C1 to the plane: 24\u221a29/29 = 4.457", "Distance between AA1 and BD: 12/5 = 2.400",
          "Angle between AA1 and BD: 90.00\u00b0"}},
        // BD stands across the plane SAC, so the common perpendicular of SA and BD runs from the
        // centre O of the base: OA·SO/SA = 3√2·4/√34.
        {"pyramid SABCD 6, 4", [] { return SizedEntry({SizedKind::Pyramid, {4, 6, 4}}); }, {}, {{}, {}, {"SA,BD"}},
         {"Distance between SA and BD: 12\u221a17/17 = 2.910"}},
        // The picked points P and Q a quarter of the way up AA1 and CC1 go by their names.
        {"unit cube, the picked points' line", [] { return CubeEntry; }, {"B", "AA1@1/4", "CC1@1/4"},
         {{"P"}, {}, {"PQ,BD1"}},
         {"Distance from P to the plane: 0.000 a", "Distance between PQ and BD1: \u221a6/12 a = 0.204 a",
          "Angle between PQ and BD1: 90.00\u00b0"}},
        // Round solids and pentagons have the decimals alone.
        {"pentagonal prism", [] { return SizedEntry({SizedKind::Prism, {5, 1, 1}}); }, {}, {{}, {}, {"AB,CC1"}},
         {"Distance between AB and CC1: 0.951"}},
    };
    for (const Case& c : cases) {
        const Shown shown(c.entry(), c.places);
        const MeasuredGiven measured = MeasureGiven(*shown.Solid, c.asked);
        for (const char* line : c.lines)
            EXPECT_TRUE(measured.Lines.contains(QString::fromUtf8(line)))
                << c.name << ": " << line << "\n" << measured.Lines.join('\n').toStdString();
    }
}

// The perpendiculars drawn end at the feet: on the plane, and on both lines at right angles.
TEST(GivenMeasures, ThePerpendicularsDrawnEndOnThePlaneAndTheLines)
{
    const Shown shown(SizedEntry({SizedKind::Cuboid, {3, 4, 6}}), {"A1", "B", "D"});
    const gxObject& s = *shown.Solid;
    const auto at = [&](const char* name) { return s.Vertices[std::ranges::find(s.VertexLabels, QString(name)) - s.VertexLabels.begin()]; };
    const MeasuredGiven measured = MeasureGiven(s, {{"C1"}, {}, {"AA1,BD"}});
    ASSERT_EQ(measured.Drawn.size(), 2u);
    const auto [point, foot] = measured.Drawn[0];
    EXPECT_LT(Length(point - at("C1")), 1e-12);
    const Point3D n = Cross(at("B") - at("A1"), at("D") - at("A1"));
    EXPECT_NEAR(Dot(foot - at("A1"), n), 0, 1e-9 * Length(n));
    EXPECT_LT(Length(Cross(point - foot, n)), 1e-9 * Length(n) * Length(point - foot));
    const auto [onAA1, onBD] = measured.Drawn[1];
    EXPECT_NEAR(Dot(onBD - onAA1, at("A1") - at("A")), 0, 1e-9);
    EXPECT_NEAR(Dot(onBD - onAA1, at("D") - at("B")), 0, 1e-9);
    EXPECT_NEAR(Length(onBD - onAA1) / UnitOf(s).first, 2.4, 1e-9);
}

TEST(GivenMeasures, WhatCannotBeMeasuredSaysWhy)
{
    const Shown cube(CubeEntry, {"A1", "B", "D"});
    const Shown bare(CubeEntry);
    struct Case {
        const gxObject& solid;
        GivenMeasures asked;
        const char* why;
    };
    const Case cases[] = {
        {*cube.Solid, {{"Z"}, {}, {}}, "no point is named Z"},
        {*cube.Solid, {{}, {"A"}, {}}, "a line is given by two points"},
        {*cube.Solid, {{}, {"AA"}, {}}, "the points of the line AA are one point"},
        {*cube.Solid, {{}, {}, {"AB"}}, "two lines are given by four points"},
        {*cube.Solid, {{"A C"}, {}, {}}, "a distance is measured from one point"},
        {*bare.Solid, {{"A"}, {}, {}}, "needs a section"},
    };
    for (const Case& c : cases) {
        try {
            MeasureGiven(c.solid, c.asked);
            ADD_FAILURE() << c.why;
        } catch (const GivenMeasureError& e) {
            EXPECT_TRUE(QString(e.what()).contains(c.why)) << e.what();
        }
    }
}
