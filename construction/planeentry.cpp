/*
 * Reads a plane typed as through-points, a sign and a reference line or plane, and turns it into a
 * PlaneEntry. The regex splits the text at the sign. The sign and the number of through-points
 * choose the PlaneKind, and that kind sets how many reference points ParseReferenceEntry must
 * find. Those points come either from comma-separated entries or from vertex names run together.
 * Any text that fails is refused by throwing PointEntryError with a translated message.
 */
#include "construction/planeentry.h"
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct PlaneEntryWords {
    Q_DECLARE_TR_FUNCTIONS(PlaneEntry)
};

[[noreturn]] void refuse(const QString& why)
{
    throw PointEntryError(why);
}

// Vertex names written together, split into count names of the solid's vertices: "A1BC1" into
// A1, B, C1. Names never share a prefix that makes two splits both work on the textbooks' solids,
// but the first split found is taken.
bool splitNames(const QString& text, int32_t count, const std::vector<QString>& labels, QStringList& names)
{
    // The split succeeds only if the text is used up exactly when the last name is taken.
    if (count == 0)
        return text.isEmpty();
    // Tries prefixes shortest first and backtracks. With labels A, A1, B, C1, the text "A1BC1"
    // fails on "A" and then splits as A1 | B | C1.
    for (qsizetype k = 1; k <= text.size(); ++k) {
        if (std::ranges::find(labels, text.left(k)) == labels.end())
            continue;
        names << text.left(k);
        if (splitNames(text.mid(k), count - 1, labels, names))
            return true;
        names.removeLast();
    }
    return false;
}

QString referenceForm(int32_t count)
{
    return count == 2 ? PlaneEntryWords::tr("a line: two vertices written together (AC) or two points joined by a "
                                            "comma (mid:AB,C1)")
                      : PlaneEntryWords::tr("a plane: three vertices written together (ABC) or three points joined "
                                            "by commas (mid:AB,C,D1)");
}

std::vector<PointRef> pointsOf(const QStringList& texts, const std::function<PointRef(const QString&)>& readPoint)
{
    std::vector<PointRef> points;
    // Each part is trimmed, so "B, N" reads the same as "B,N".
    for (const QString& text : texts)
        points.push_back(readPoint(text.trimmed()));
    return points;
}

}

std::vector<PointRef> ParseReferenceEntry(const QString& typed, int32_t count, const PointEntryContext& context)
{
    const QString text = typed.trimmed();
    const auto readPoint = [&](const QString& point) { return ParsePointEntry(point, context); };
    // With a comma, the text is in comma form, and the number of parts must equal count exactly.
    if (text.contains(',')) {
        const QStringList parts = text.split(',');
        if (parts.size() != count)
            refuse(PlaneEntryWords::tr("'%1' is not %2").arg(text, referenceForm(count)));
        return pointsOf(parts, readPoint);
    }
    QStringList names;
    if (!splitNames(text, count, context.Solid.VertexLabels, names))
        refuse(PlaneEntryWords::tr("'%1' is not %2").arg(text, referenceForm(count)));
    return pointsOf(names, readPoint);
}

PlaneEntry ParsePlaneEntry(const QString& typed, const PointEntryContext& context,
                           const std::function<PointRef(const QString&)>& readPoint)
{
    // The lazy first group ends at the first sign. "B,N perp ABC" gives "B,N", "perp" and "ABC".
    // The sign \bperp\b matches only the whole word.
    static const QRegularExpression form(QStringLiteral("^(.+?)\\s*(\\|\\||∥|⊥|\\bperp\\b)\\s*(.+)$"));
    const QString text = typed.trimmed();
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        refuse(PlaneEntryWords::tr("'%1' is no plane: write it as B,N || AC, M || ABC, M perp AC or B,N perp ABC")
                   .arg(text));
    // Any other sign (⊥ or perp) means perpendicular.
    const bool parallel = m.captured(2) == "||" || m.captured(2) == QStringLiteral("∥");
    const QStringList through = m.captured(1).split(',');
    if (through.size() > 2)
        refuse(PlaneEntryWords::tr("'%1' names more than two points before the sign").arg(text));
    const bool two = through.size() == 2;
    // Two points go with a line when parallel and with a plane when perpendicular; one point the
    // other way round.
    PlaneEntry entry;
    entry.Kind = parallel ? (two ? PlaneKind::TwoPointsParallelToLine : PlaneKind::PointParallelToPlane)
                          : (two ? PlaneKind::TwoPointsPerpendicularToPlane : PlaneKind::PointPerpendicularToLine);
    entry.Through = pointsOf(through, readPoint);
    // The reference must have as many points as ReferenceCount gives for the chosen kind.
    entry.Reference = ParseReferenceEntry(m.captured(3), ReferenceCount(entry.Kind), context);
    return entry;
}

std::vector<PointRef> LineOfEdge(const gxObject& solid, int32_t edge)
{
    const EdgeRecord& e = solid.Edges[edge];
    return {{PointRef::Kind::Vertex, e.Vertex1, 0, {}}, {PointRef::Kind::Vertex, e.Vertex2, 0, {}}};
}

std::vector<PointRef> PlaneOfFace(const gxObject& solid, int32_t face)
{
    const FaceRecord& f = solid.Faces[face];
    std::vector<PointRef> corners;
    // The face's first three corner indices stand for its plane.
    for (int32_t j = 0; j < 3; ++j)
        corners.push_back({PointRef::Kind::Vertex, f.Index[j], 0, {}});
    return corners;
}
