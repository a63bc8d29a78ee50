#pragma once
#include "solid/gxobject.h"
#include <QString>

// A problem of a worksheet in words, named as the picture and the steps name everything: "Construct
// the section of the cube ABCDA₁B₁C₁D₁ by the plane through P, Q and C, where P is the midpoint of
// AA₁ and Q lies on BB₁ with BQ : QB₁ = 1 : 3." A point at a vertex goes by the vertex's name.
// The solid has three picked points; solidName is its catalogue name.
QString ProblemTask(const gxObject& solid, const QString& solidName);

// Indices of names as subscripts, as the picture prints them: BQ : QB1 = 1 : 3 becomes
// BQ : QB₁ = 1 : 3; numbers that stand alone stay.
QString Subscripted(QString text);
