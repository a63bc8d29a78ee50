#pragma once
#include "solid/gxobject.h"
#include <QString>
#include <QStringList>
#include <vector>

// How the construction speaks of the solid: vertices by their labels, an edge as its two ends, a
// face as FaceName names it everywhere.
class TraceNames {
public:
    TraceNames(const gxObject& solid, std::vector<QString> vertexLabels);

    const QString& vertex(int32_t v) const { return labels_[v]; }
    const QString& edge(int32_t e) const { return edges_[e]; }
    const QString& face(int32_t f) const { return faces_[f]; }

    // The names of auxiliary points in the order they are handed out (X, Y, Z, X1, ...), never
    // one that is taken by a vertex or another point.
    QStringList auxiliaryNames(size_t count, const QStringList& taken) const;

private:
    bool before(int32_t a, int32_t b) const;
    QString edgeName(const EdgeRecord& edge) const;

    std::vector<QString> labels_;
    // Named once: a search tells of the same edges and faces again and again.
    std::vector<QString> edges_;
    std::vector<QString> faces_;
};

// "triangle", "quadrilateral", ... for a polygon of n vertices.
QString PolygonName(size_t n);
