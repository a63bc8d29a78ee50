#pragma once
#include "lesson/lessonfile.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <stdexcept>
#include <vector>

// A worksheet of section problems, chosen as a textbook chooses them: on catalogue solids, through
// vertices, midpoints and points at simple ratios of edges, with sections of three to six sides,
// some needing points outside the solid; on round solids, sections built by generators and circles.
// The same request always gives the same problems.

constexpr int MaxWorksheetProblems = 100;

// The catalogue's solids a worksheet can take: every one, its polyhedra with their vertices named
// and its round solids by their generators.
QStringList WorksheetSolids();

// The classroom's solids: the cube, prisms, pyramids, the tetrahedron and a truncated pyramid.
QStringList DefaultWorksheetSolids();

// Construct: each problem asks for the section. Exam: each asks for the section and then for one
// of its measures, which the key answers, exact where the solid is.
enum class WorksheetKind { Construct, Exam };

struct WorksheetRequest {
    int Count = 12;
    // Catalogue names, as --solid takes them.
    QStringList Solids = DefaultWorksheetSolids();
    uint32_t Seed = 1;
    WorksheetKind Kind = WorksheetKind::Construct;
};

struct WorksheetProblem {
    // The solid where the figure shows it, and the three points.
    Lesson Scene;
    // Corners of the section (none for a circle), and whether its construction needs points
    // outside the solid.
    int Sides = 0;
    bool Auxiliary = false;
};

// Why a request makes no worksheet, in words for the user.
class WorksheetError : public std::invalid_argument {
public:
    explicit WorksheetError(const QString& why) : std::invalid_argument(why.toStdString()) {}
};

// Throws WorksheetError for a count out of range or an unknown solid.
void CheckWorksheetRequest(const WorksheetRequest& request);

// The problems of the request, in the order of the sheet. Throws WorksheetError as
// CheckWorksheetRequest does.
std::vector<WorksheetProblem> MakeWorksheet(const WorksheetRequest& request);
