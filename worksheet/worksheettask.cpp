#include "worksheet/worksheettask.h"
#include "names/pointnames.h"
#include <tuple>
#include "measure/sectionfacts.h"
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {

struct Worksheet {
    Q_DECLARE_TR_FUNCTIONS(Worksheet)
};

struct SolidNoun {
    const char* Name;
    const char* Noun;
};

// As the task names the solid: "the section of the cube".
constexpr SolidNoun Nouns[] = {
    {"cube", QT_TRANSLATE_NOOP("Worksheet", "cube")},
    {"prism3", QT_TRANSLATE_NOOP("Worksheet", "triangular prism")},
    {"prism5", QT_TRANSLATE_NOOP("Worksheet", "pentagonal prism")},
    {"prism6", QT_TRANSLATE_NOOP("Worksheet", "hexagonal prism")},
    {"pyramid3", QT_TRANSLATE_NOOP("Worksheet", "tetrahedron")},
    {"pyramid4", QT_TRANSLATE_NOOP("Worksheet", "quadrilateral pyramid")},
    {"pyramid5", QT_TRANSLATE_NOOP("Worksheet", "pentagonal pyramid")},
    {"pyramid6", QT_TRANSLATE_NOOP("Worksheet", "hexagonal pyramid")},
    {"truncatedpyramid3", QT_TRANSLATE_NOOP("Worksheet", "truncated triangular pyramid")},
    {"truncatedpyramid4", QT_TRANSLATE_NOOP("Worksheet", "truncated quadrilateral pyramid")},
    {"truncatedpyramid5", QT_TRANSLATE_NOOP("Worksheet", "truncated pentagonal pyramid")},
    {"truncatedpyramid6", QT_TRANSLATE_NOOP("Worksheet", "truncated hexagonal pyramid")},
    {"octahedron", QT_TRANSLATE_NOOP("Worksheet", "octahedron")},
    {"icosahedron", QT_TRANSLATE_NOOP("Worksheet", "icosahedron")},
    {"dodecahedron", QT_TRANSLATE_NOOP("Worksheet", "dodecahedron")},
    {"cone", QT_TRANSLATE_NOOP("Worksheet", "cone")},
    {"cylinder", QT_TRANSLATE_NOOP("Worksheet", "cylinder")},
    {"truncatedcone", QT_TRANSLATE_NOOP("Worksheet", "truncated cone")},
};

QString nounOf(const QString& solidName)
{
    const auto found = std::ranges::find_if(Nouns, [&](const SolidNoun& n) { return solidName == n.Name; });
    return found == std::end(Nouns) ? solidName : Worksheet::tr(found->Noun);
}

// The vertices as a textbook writes the solid: the apex S first, then the base, then the top
// (SABCD, ABCA1B1C1).
QString vertexString(const gxObject& solid)
{
    std::vector<QString> labels = solid.VertexLabels;
    const auto key = [](const QString& l) { return std::tuple(l != "S", l.size(), l); };
    std::ranges::sort(labels, [&](const QString& a, const QString& b) { return key(a) < key(b); });
    QString all;
    for (const QString& l : labels)
        all += l;
    return all;
}

QString edgeName(const gxObject& solid, const EdgeRecord& edge)
{
    const auto [from, to] = TextbookEnds(solid, edge);
    return from + to;
}

// "P is the midpoint of AA₁", "Q lies on BB₁ with BQ : QB₁ = 1 : 3"; empty for a point at a vertex.
QString placeOf(const gxObject& solid, const PointRef& ref, const QString& name)
{
    if (ref.kind != PointRef::Kind::Edge)
        return {};
    const EdgeRecord& edge = solid.Edges[ref.index];
    if (ref.t == 0.5)
        return Worksheet::tr("%1 is the midpoint of %2").arg(name, edgeName(solid, edge));
    // A ratio reads as one: a line never breaks inside it.
    const QString ratio = EdgeRatioText(solid, edge, ref.t, name).replace(' ', QChar(0x00A0));
    return Worksheet::tr("%1 lies on %2 with %3").arg(name, edgeName(solid, edge), ratio);
}

// "A", "A and B", "A, B and C".
QString listed(const QStringList& items)
{
    if (items.size() == 1)
        return items[0];
    if (items.size() == 2)
        return Worksheet::tr("%1 and %2").arg(items[0], items[1]);
    return Worksheet::tr("%1, %2 and %3").arg(items[0], items[1], items[2]);
}

}

QString ProblemTask(const gxObject& solid, const QString& solidName)
{
    const QStringList names = PickedNames(solid);
    QStringList shown, places;
    for (int32_t i = 0; i < solid.PickedCount; ++i) {
        shown << names[i];
        if (const QString place = placeOf(solid, solid.PickedRefs[i], names[i]); !place.isEmpty())
            places << place;
    }
    const QString figure = nounOf(solidName), vertices = vertexString(solid);
    // A round solid's points are on its generators and rims, which have no names: the figure
    // shows where they stand.
    if (solid.Kind != 0)
        return Subscripted(Worksheet::tr("Construct the section of the %1 by the plane through %2 marked on the figure.")
                               .arg(figure, listed(shown)));
    if (places.isEmpty())
        return Subscripted(Worksheet::tr("Construct the section of the %1 %2 by the plane through %3.")
                               .arg(figure, vertices, listed(shown)));
    return Subscripted(Worksheet::tr("Construct the section of the %1 %2 by the plane through %3, where %4.")
                           .arg(figure, vertices, listed(shown), listed(places)));
}

QString Subscripted(QString text)
{
    const auto isSubscript = [](QChar c) { return c.unicode() >= u'\u2080' && c.unicode() <= u'\u2089'; };
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i].isDigit() && (text[i - 1].isLetter() || isSubscript(text[i - 1])))
            text[i] = QChar(char16_t(u'\u2080' + text[i].digitValue()));
    return text;
}

