#pragma once
#include "solid/gxobject.h"

// Takes back the last picked point; a section built with it goes too. With no point picked since
// the plane was moved, brings back the points the plane was moved from; with none since a Reset,
// what the Reset cleared. Returns whether there was anything to take back.
bool UndoPoint(gxObject& solid);

// Reset as the user asks for it: the points and the section go, and UndoPoint brings them back.
void ResetSectionUndoably(gxObject& solid);

// Puts back the point taken back last, building the section again when it is the third.
// Returns whether there was one.
bool RedoPoint(gxObject& solid);

bool CanUndoPoint(const gxObject& solid);
bool CanRedoPoint(const gxObject& solid);
