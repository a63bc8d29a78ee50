#include "construction/pointentry.h"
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

double fraction(const QString& text, const QString& point)
{
    const QStringList parts = text.split('/');
    bool ok = parts.size() <= 2;
    double t = ok ? parts[0].toDouble(&ok) : 0;
    if (ok && parts.size() == 2)
        t /= parts[1].toDouble(&ok);
    if (!ok || !(t >= 0 && t <= 1))
        refuse(PointEntry::tr("the place along the edge in '%1' is not a number from 0 to 1").arg(point));
    return t;
}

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

}

PointRef ParsePointEntry(const QString& typed, const PointEntryContext& context)
{
    const gxObject& solid = context.Solid;
    const QString text = typed.trimmed();
    if (text.isEmpty())
        refuse(PointEntry::tr("type a point: a vertex (D1), a midpoint (mid:AB), a place on an edge (BB1@1/4) "
                              "or a ratio (BB1 1:3)"));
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
                                            : fraction(text.mid(at + 1), text);
        if (const std::optional<PointRef> place = edgeNamed(solid, edge, t))
            return *place;
        refuse(PointEntry::tr("'%1' is no edge of the %2; its vertices: %3").arg(edge, context.SolidName, names));
    }
    if (const int32_t v = vertexNamed(solid.VertexLabels, text); v >= 0)
        return {PointRef::Kind::Vertex, v, 0, {}};
    refuse(PointEntry::tr("'%1' is no vertex of the %2; its vertices: %3").arg(text, context.SolidName, names));
}
