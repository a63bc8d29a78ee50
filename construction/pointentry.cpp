#include "construction/pointentry.h"
#include "section/pointplace.h"
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <QCoreApplication>

namespace {

struct PointEntry {
    Q_DECLARE_TR_FUNCTIONS(PointEntry)
};

[[noreturn]] void refuse(const QString& why)
{
    throw PointEntryError(why);
}

int32_t vertexNamed(const std::vector<QString>& labels, const QString& name)
{
    const auto found = std::ranges::find(labels, name);
    return found == labels.end() || name.isEmpty() ? -1 : int32_t(found - labels.begin());
}

QString namesOf(const std::vector<QString>& labels)
{
    QStringList names;
    for (const QString& l : labels)
        if (!l.isEmpty())
            names << l;
    return names.join(", ");
}

// The place on the edge from the vertex named first to the other, t from the first; none when the
// name is not two vertices joined by an edge.
std::optional<PointRef> edgeNamed(const gxObject& solid, const QString& name, double t)
{
    const std::vector<QString>& labels = solid.VertexLabels;
    for (qsizetype k = 1; k < name.size(); ++k) {
        const int32_t a = vertexNamed(labels, name.left(k)), b = vertexNamed(labels, name.mid(k));
        for (int32_t e = 0; a >= 0 && b >= 0 && e < solid.EdgeCount; ++e) {
            const EdgeRecord& edge = solid.Edges[e];
            if (edge.Vertex1 == a && edge.Vertex2 == b)
                return PointRef{PointRef::Kind::Edge, e, t, {}};
            if (edge.Vertex1 == b && edge.Vertex2 == a)
                return PointRef{PointRef::Kind::Edge, e, 1 - t, {}};
        }
    }
    return std::nullopt;
}

// "a/b" or a decimal, from 0 to 1; outside that, the message with the typed point.
double fraction(const QString& text, const QString& point, const char* outOfRange)
{
    const QStringList parts = text.split('/');
    bool ok = parts.size() <= 2;
    double t = ok ? parts[0].toDouble(&ok) : 0;
    if (ok && parts.size() == 2)
        t /= parts[1].toDouble(&ok);
    if (!ok || !(t >= 0 && t <= 1))
        refuse(PointEntry::tr(outOfRange).arg(point));
    return t;
}

const char* const EdgeShareOutOfRange =
    QT_TRANSLATE_NOOP("PointEntry", "the place along the edge in '%1' is not a number from 0 to 1");
const char* const TurnOutOfRange = QT_TRANSLATE_NOOP("PointEntry", "the turn in '%1' is not a number from 0 to 1");
const char* const HeightOutOfRange =
    QT_TRANSLATE_NOOP("PointEntry", "the height in '%1' is not a number from 0 to 1");

// "m:n" as the share m / (m + n) of the way.
double ratio(const QString& text)
{
    const QStringList parts = text.split(':');
    bool ok = parts.size() == 2;
    const double m = ok ? parts[0].trimmed().toDouble(&ok) : 0;
    const double n = ok ? parts[1].trimmed().toDouble(&ok) : 0;
    if (!ok || !(m > 0 && n > 0) || !std::isfinite(m) || !std::isfinite(n))
        refuse(PointEntry::tr("a ratio needs two positive numbers, as 1:3, not '%1'").arg(text));
    // Their sum gives the share of the way; past the largest number there is none.
    if (!std::isfinite(m + n))
        refuse(PointEntry::tr("the numbers of the ratio '%1' are too large").arg(text));
    return m / (m + n);
}

// A whole turn is the same place as none.
double turnIn(const QString& text, const QString& point)
{
    const double turn = fraction(text, point, TurnOutOfRange);
    return turn == 1 ? 0 : turn;
}

// The places of a cone, cylinder or truncated cone by their own names:
//   O, O1          the centre of the base, of the top
//   rim:T, rim1:T  the base's rim, the top's, at the turn T (1/8, 0.25)
//   gen:T M:N      on the generator at the turn T, dividing it M : N from the base
//   gen:T@H        on the generator at the turn T, at the share H of the height
// none where the text is none of these (S, the apex, is a vertex).
std::optional<PointRef> roundPlaceNamed(const gxObject& solid, const QString& text)
{
    const bool top = solid.Kind == 2;
    if (text == "O" || (top && text == "O1"))
        return PointRef{PointRef::Kind::Centre, text == "O" ? 0 : 1, 0, {}};
    static const QRegularExpression rim("^rim(1?):(.+)$");
    if (const QRegularExpressionMatch m = rim.match(text); m.hasMatch() && (top || m.captured(1).isEmpty()))
        return PointRef{PointRef::Kind::Rim, m.captured(1).isEmpty() ? 0 : 1, turnIn(m.captured(2), text), {}};
    static const QRegularExpression generator("^gen:([^\\s@]+)(?:@(\\S+)|\\s+(\\S.*))$");
    if (const QRegularExpressionMatch m = generator.match(text); m.hasMatch()) {
        const double turn = turnIn(m.captured(1), text);
        const double height = m.captured(2).isEmpty() ? ratio(m.captured(3)) : fraction(m.captured(2), text, HeightOutOfRange);
        return Simplified(solid, {PointRef::Kind::Side, 0, turn, {}, height});
    }
    return std::nullopt;
}

}

PointRef ParsePointEntry(const QString& typed, const PointEntryContext& context)
{
    const gxObject& solid = context.Solid;
    const QString text = typed.trimmed();
    if (text.isEmpty())
        refuse(PointEntry::tr("type a point: a vertex (D1), a midpoint (mid:AB), a place on an edge (BB1@1/4) "
                              "or a ratio (BB1 1:3)"));
    // A round solid's drawn edges have no names to type, and of its drawn vertices only the apex.
    if (solid.Kind != 0) {
        if (const std::optional<PointRef> place = roundPlaceNamed(solid, text))
            return *place;
        if (const int32_t v = vertexNamed(solid.VertexLabels, text); v >= 0)
            return {PointRef::Kind::Vertex, v, 0, {}};
        refuse(PointEntry::tr("'%1' is no place of the %2: type rim:1/8, gen:1/8 1:2, gen:1/8@0.5 or O")
                   .arg(text, context.SolidName));
    }
    const QString names = namesOf(solid.VertexLabels);
    if (names.isEmpty())
        refuse(PointEntry::tr("the %1 has no named vertices").arg(context.SolidName));
    static const QRegularExpression ratioForm("^(\\S+)\\s+(\\S.*)$");
    const QRegularExpressionMatch byRatio = ratioForm.match(text);
    const bool middle = text.startsWith("mid:");
    const qsizetype at = text.indexOf('@');
    if (byRatio.hasMatch() || middle || at >= 0) {
        const QString edge = byRatio.hasMatch() ? byRatio.captured(1) : middle ? text.mid(4) : text.left(at);
        const double t = byRatio.hasMatch() ? ratio(byRatio.captured(2))
                         : middle           ? 0.5
                                            : fraction(text.mid(at + 1), text, EdgeShareOutOfRange);
        if (const std::optional<PointRef> place = edgeNamed(solid, edge, t))
            return *place;
        refuse(PointEntry::tr("'%1' is no edge of the %2; its vertices: %3").arg(edge, context.SolidName, names));
    }
    if (const int32_t v = vertexNamed(solid.VertexLabels, text); v >= 0)
        return {PointRef::Kind::Vertex, v, 0, {}};
    refuse(PointEntry::tr("'%1' is no vertex of the %2; its vertices: %3").arg(text, context.SolidName, names));
}
