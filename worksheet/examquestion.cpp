/*
 * Produces the find sentence of an exam problem and its answer key from the SectionFacts of a
 * solid that has its section. ExamMeasureOf cycles area, base angle and distance by problem
 * number. For a distance the question and the answer both use the first vertex that lies off the
 * plane.
 */
#include "worksheet/examquestion.h"
#include "measure/givenmeasures.h"
#include "measure/sectionfacts.h"
#include <QCoreApplication>
#include <algorithm>

namespace {

struct Worksheet {
    Q_DECLARE_TR_FUNCTIONS(Worksheet)
};

// The vertex a distance is asked from: the first named one off the plane, as the facts' side 1.
QString distantVertex(const SectionFacts& facts)
{
    // The first vertex the facts give with a nonzero side is taken; with none, the name is an
    // empty string.
    const auto off = std::ranges::find_if(facts.Distances, [](const SectionFacts::Distance& d) { return d.Side != 0; });
    return off == facts.Distances.end() ? QString() : off->Vertex;
}

}

ExamMeasure ExamMeasureOf(int problem)
{
    constexpr ExamMeasure InTurn[] = {ExamMeasure::Area, ExamMeasure::BaseAngle, ExamMeasure::Distance};
    // Numbers 0, 1, 2 give area, base angle and distance; 3 starts the cycle again.
    return InTurn[problem % 3];
}

QString ExamQuestion(const gxObject& solid, ExamMeasure measure)
{
    const SectionFacts facts = *FactsOf(solid);
    switch (measure) {
    case ExamMeasure::Area:
        return Worksheet::tr("Find the area of the section.");
    case ExamMeasure::BaseAngle:
        return Worksheet::tr("Find the angle between the plane of the section and the base %1.").arg(facts.BaseName);
    case ExamMeasure::Distance:
        return Worksheet::tr("Find the distance from %1 to the plane of the section.").arg(distantVertex(facts));
    }
    // Reached only for a value outside the enum's three.
    return {};
}

QString ExamAnswer(const gxObject& solid, ExamMeasure measure)
{
    const SectionFacts facts = *FactsOf(solid);
    switch (measure) {
    case ExamMeasure::Area:
        return Worksheet::tr("Answer: %1").arg(AreaLine(facts));
    case ExamMeasure::BaseAngle:
        return Worksheet::tr("Answer: %1").arg(BaseAngleLine(facts));
    case ExamMeasure::Distance:
        // MeasureGiven is asked for that vertex's distance alone; value(0) gives an empty string
        // when no line comes back.
        return Worksheet::tr("Answer: %1").arg(MeasureGiven(solid, {{distantVertex(facts)}, {}, {}}).Lines.value(0));
    }
    return {};
}
