#pragma once
#include "solid/gxobject.h"
#include <QString>
#include <QStringList>
#include <array>
#include <stdexcept>
#include <vector>

// Measures that a problem asks about named points: the distance from a point to the section's
// plane, the angle between a line and that plane, the distance and the angle between two lines.
// Points go by the names the program shows: the vertices, and the picked points (P, Q, R).

// Why a measure cannot be taken, in words for the user.
class GivenMeasureError : public std::runtime_error {
public:
    explicit GivenMeasureError(const QString& why) : std::runtime_error(why.toStdString()) {}
};

struct GivenMeasures {
    QStringList Distances;                       // "C1": its distance from the plane
    QStringList Lines;                           // "AC1": its angle with the plane
    QStringList Pairs;                           // "AB1,BC1": two lines, their distance and angle
    bool empty() const { return Distances.isEmpty() && Lines.isEmpty() && Pairs.isEmpty(); }
    bool operator==(const GivenMeasures&) const = default;
};

struct MeasuredGiven {
    QStringList Lines;
    // The segments the picture draws: each perpendicular from a point to its foot on the plane,
    // and the common perpendicular of two lines.
    std::vector<std::array<Point3D, 2>> Drawn;
};

// The names in a point or line as typed: "AC1" and "A, C1" are A and C1; "#7" a vertex without a
// name.
QStringList PointNamesIn(const QString& text);

// Throws GivenMeasureError for a name no point has, a line of one point, or a measure to the
// plane while there is no section.
MeasuredGiven MeasureGiven(const gxObject& solid, const GivenMeasures& asked);
