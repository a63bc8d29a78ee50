#include "catalogue/catalogue.h"
#include "catalogue/sizedsolids.h"
#include "construction/pointentry.h"
#include "exact/framegeometry.h"
#include "exact/radical.h"
#include "exact/solidframe.h"
#include "names/labels.h"
#include "measure/sectionfacts.h"
#include "section/vector3.h"
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

// A solid named and measured as the program does it, at its scale and turned off its axes so that
// nothing exact survives in the model's coordinates by chance, with the places picked as typed.
struct Shown {
    std::unique_ptr<gxObject> Solid;
    explicit Shown(const CatalogueEntry& entry, const QStringList& places = {})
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
