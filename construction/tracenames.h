#pragma once
#include "solid/gxobject.h"
#include <QString>
#include <QStringList>
#include <vector>

// How the construction speaks of the solid: vertices by their labels, an edge as its two ends, a
// face as its vertices read round from the label that comes first, as ABB1A1 is on the board.
class TraceNames {
public:
    TraceNames(const gxObject& solid, std::vector<QString> vertexLabels);

    const QString& vertex(int32_t v) const { return labels_[v]; }
    QString edge(int32_t e) const;
    QString face(int32_t f) const;

    // The next free name of an auxiliary point (X, Y, Z, X1, ...), never one that a vertex or an
    // earlier point already carries.
    QString nextAuxiliaryName(QStringList& used) const;

private:
    bool before(int32_t a, int32_t b) const;

    const gxObject& solid_;
    std::vector<QString> labels_;
};

// "triangle", "quadrilateral", ... for a polygon of n vertices.
QString PolygonName(size_t n);
