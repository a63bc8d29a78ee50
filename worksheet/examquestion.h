#pragma once
#include "solid/gxobject.h"
#include <QString>

// The "find" part of an exam problem: after the section is constructed, one of its measures is to
// be found. The key answers it as the Section panel gives it, exact where the solid is.
enum class ExamMeasure { Area, BaseAngle, Distance };

// The measure the problem of this number (from 0) asks for: the three in turn down the sheet.
ExamMeasure ExamMeasureOf(int problem);

// "Find the distance from A to the plane of the section." The solid has its section.
QString ExamQuestion(const gxObject& solid, ExamMeasure measure);

// "Answer: Distance from A to the plane: √3/3 a = 0.577 a".
QString ExamAnswer(const gxObject& solid, ExamMeasure measure);
