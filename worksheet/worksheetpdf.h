#pragma once
#include "worksheet/worksheetfigure.h"
#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <vector>

// A worksheet as one PDF document on A4 paper, drawn by the pictures' own painting code: first the
// problems, several a page, each figure with its three points marked and named and its task in
// words below it; then the answer key, each figure with its section filled beside the steps of its
// construction and the section's facts. Texts are measured in the page's fonts and move to the
// next page where they would run off theirs.

// The box of a problem's figure on the page: half the page's width (less the gap between the two
// columns of problems), SheetFigures' problemBox.
QSizeF ProblemFigureBox();

QByteArray WorksheetPdf(const WorksheetRequest& request, const std::vector<WorksheetProblem>& problems,
                        const WorksheetLook& look);

// Makes the request's problems and writes their PDF. Throws WorksheetError for a request that makes
// no worksheet, LessonError when the file cannot be written.
void WriteWorksheet(const QString& path, const WorksheetRequest& request, const WorksheetLook& look);
