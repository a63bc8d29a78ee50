#pragma once
#include "solid/gxobject.h"

// The solids that view commands reach: in practice the one shown solid. The list owns nothing.
struct SolidListRecord {
    static constexpr int Capacity = 4;
    int32_t Count = 0;
    gxObject* Items[Capacity] = {};

    void Clear() { Count = 0; }
    void Add(gxObject* solid);
    void RemoveLast();
    void RedrawAll();
    void EraseAll();
    void MoveAll(double dx, double dy, double dz);
    void ScaleAll(double sx, double sy, double sz);
    // Enlarges every picture about the pixel (atX, atY); the solids stay where they are.
    void ZoomPictureAll(double factor, double atX, double atY);
    void RotateAll(double ax, double ay, double az);
};

extern SolidListRecord SolidList;

// The shown solid, or null before the first one is loaded. Created and destroyed by LoadSolid only.
extern gxObject* CurrentSolid;
