/*
 * Names the solid's parts for the construction's sentences: vertices by their labels, with number
 * fallbacks; edges by their two ends in reading order; faces through FaceName. It also hands out
 * fresh names for auxiliary points and words for polygons. Edge and face names are built once in
 * the constructor, after the labels are completed, because both read labels_.
 */
#include "trace/tracenames.h"
#include "names/labels.h"
#include <QSet>
#include <algorithm>
#include <QCoreApplication>

namespace {

struct Steps {
    Q_DECLARE_TR_FUNCTIONS(Steps)
};

}

TraceNames::TraceNames(const gxObject& solid, std::vector<QString> vertexLabels)
    : labels_(std::move(vertexLabels))
{
    // A vertex without a name (a cylinder's) goes by its number, as elsewhere in the program.
    labels_.resize(solid.Vertices.size());
    // After the resize pads or cuts the list to one label per vertex, each empty label becomes its
    // number v+1, so vertex 0 reads "#1".
    for (size_t v = 0; v < labels_.size(); ++v)
        if (labels_[v].isEmpty())
            labels_[v] = QStringLiteral("#%1").arg(v + 1);
    for (const EdgeRecord& edge : solid.Edges)
        edges_.push_back(edgeName(edge));
    for (const FaceRecord& face : solid.Faces)
        faces_.push_back(FaceName(face, [this](int32_t v) { return labels_[v]; }));
}

// Whether label a comes before b as a textbook reads them: plain letters before indexed ones
// (D before A1), then in the alphabet.
bool TraceNames::before(int32_t a, int32_t b) const
{
    const QString& p = labels_[a];
    const QString& q = labels_[b];
    // A shorter label comes first, so D precedes A1; labels of equal length compare as QStrings.
    return p.size() != q.size() ? p.size() < q.size() : p < q;
}

QString TraceNames::edgeName(const EdgeRecord& edge) const
{
    const bool forward = before(edge.Vertex1, edge.Vertex2);
    return labels_[forward ? edge.Vertex1 : edge.Vertex2] + labels_[forward ? edge.Vertex2 : edge.Vertex1];
}

QStringList TraceNames::auxiliaryNames(size_t count, const QStringList& taken) const
{
    const QSet<QString> skip(taken.begin(), taken.end());
    QStringList names;
    // Rounds hand out X, Y, Z, then X1, Y1, Z1, and so on, skipping taken names until count are
    // collected; a count of 0 gives an empty list.
    for (int round = 0; size_t(names.size()) < count; ++round)
        for (const char* letter : {"X", "Y", "Z"}) {
            const QString name = round == 0 ? QString(letter) : letter + QString::number(round);
            if (!skip.contains(name) && size_t(names.size()) < count)
                names << name;
        }
    return names;
}

QString PolygonName(size_t n)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Steps", "triangle"), QT_TRANSLATE_NOOP("Steps", "quadrilateral"),
        QT_TRANSLATE_NOOP("Steps", "pentagon"), QT_TRANSLATE_NOOP("Steps", "hexagon"),
        QT_TRANSLATE_NOOP("Steps", "heptagon"), QT_TRANSLATE_NOOP("Steps", "octagon"),
        QT_TRANSLATE_NOOP("Steps", "nonagon"), QT_TRANSLATE_NOOP("Steps", "decagon")};
    // n from 3 to 10 picks names[n-3]; any other n, e.g. 12, reads "12-gon".
    if (n >= 3 && n - 3 < std::size(names))
        return Steps::tr(names[n - 3]);
    return Steps::tr("%1-gon").arg(n);
}
