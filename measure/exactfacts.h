#pragma once
#include "exact/framegeometry.h"
#include <QString>
#include <array>
#include <optional>
#include <vector>

struct SectionFacts;

// The closed forms of a section's facts, for a solid of rational sizes cut through points at
// rational places; each list runs parallel to the decimals it stands beside.
struct ExactFacts {
    std::vector<Radical> Sides;
    std::optional<Radical> Perimeter;  // where the sides add up to one radical
    Radical Area;
    Radical BaseCosine;
    std::vector<Radical> FaceCosines;
    std::vector<Radical> Distances;
    std::array<Radical, 2> Volumes;
    Radical ProjectedArea;
    // The plane as n·x = k in whole numbers ("4x + 3y + 2z = 12"), and the frame it is written
    // in, in words.
    QString Equation;
    QString Frame;
};

// The exact facts for the solid's section whose decimals are facts, or none where the solid, the
// points or the plane have no exact form. unit is the length the facts are measured in.
std::optional<ExactFacts> ExactFactsOf(const gxObject& solid, const SectionFacts& facts, double unit);

// The section's plane in the solid's frame, or none.
struct ExactSection {
    SolidFrame Frame;
    ExactPlane Plane;
};
std::optional<ExactSection> ExactSectionOf(const gxObject& solid, double unit);

// "3√29 = 16.155", "√2 a = 1.414" (the unit after the decimal is the caller's, whose sentence
// has always put it there), or the decimal alone where there is no exact form or it is a whole
// number that the decimal already shows.
QString WithExact(const std::optional<Radical>& exact, const QString& decimal, const QString& unit);
// "arccos(2√29/29) = 68.20°" for a cosine (or "arcsin(...)" for a sine), or the degrees alone
// where the angle is one a textbook writes without them (0°, 30°, 45°, 60°, 90°).
QString AngleWithExact(const std::optional<Radical>& value, double degrees, const char* function = "arccos");
// "1 : 5": the ratio of two parts' volumes in whole numbers of any size.
QString ExactRatioText(const Radical& first, const Radical& second);
// "4x + 3y + 2z = 12".
QString EquationText(const ExactPlane& plane);
// The frame's words: "A at the origin, x along AB, y along AD, z along AA1".
QString FrameText(const gxObject& solid, const SolidFrame& frame);
