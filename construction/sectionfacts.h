#pragma once
#include "solid/gxobject.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What a teacher reads off a section: its shape, its sides, perimeter and area in units of a
// reference length of the solid, and the ratio in which it cuts each named edge.
struct SectionFacts {
    QString Shape;            // "square", "isosceles trapezoid", "regular hexagon", "7-gon", ...
    QString Unit;             // "a = AB", the length the others are measured in; empty for the
                              // solid's own lengths
    QStringList CornerNames;  // the polygon's corners in order: vertex names, P, Q, R, then K, L, ...
    std::vector<double> Sides;  // side j runs from corner j to corner j + 1, in units
    double Perimeter = 0;
    double Area = 0;          // in square units
    QStringList Ratios;       // "CC1: CK : KC1 = 1 : 2"
};

// The facts of the solid's current section, or none while it has none.
std::optional<SectionFacts> FactsOf(const gxObject& solid);

// The facts as lines of text for the panel; with no section, a line saying how to make one.
QStringList FactsText(const gxObject& solid);

// "BQ : QB1 = 1 : 3" for the point named point at t along the edge (from its Vertex1), its ends
// in the textbook's order. The ends must have names.
QString EdgeRatioText(const gxObject& solid, const EdgeRecord& edge, double t, const QString& point);

// m : n in whole numbers up to 9 where the fraction t of the way is that within 1e-9, else the
// ratio to 3 decimals against 1.
QString RatioText(double t);
