/*
 * Holds the global list that the ...All commands forward to, in order, and the pointer to the
 * shown solid. The list stores pointers only and frees nothing.
 */
#include "solid/solidlist.h"
#include <stdexcept>

SolidListRecord SolidList;
gxObject* CurrentSolid = nullptr;

void SolidListRecord::Add(gxObject* solid)
{
    // Past Capacity, which is four, Add throws instead of writing beyond Items.
    if (Count >= Capacity)
        throw std::logic_error("the solid list is full");
    Items[Count++] = solid;
}

void SolidListRecord::RemoveLast()
{
    // On an empty list this does nothing.
    if (Count > 0)
        --Count;
}

void SolidListRecord::RedrawAll()
{
    for (int32_t i = 0; i < Count; ++i)
        Items[i]->Redraw();
}

void SolidListRecord::EraseAll()
{
    for (int32_t i = 0; i < Count; ++i)
        Items[i]->Erase();
}

// Move, SetScale and Rotate only build each solid's pending matrix. RedrawAll applies that matrix
// and paints.
void SolidListRecord::MoveAll(double dx, double dy, double dz)
{
    for (int32_t i = 0; i < Count; ++i)
        Items[i]->Move(dx, dy, dz);
}

void SolidListRecord::ScaleAll(double sx, double sy, double sz)
{
    for (int32_t i = 0; i < Count; ++i)
        Items[i]->SetScale(sx, sy, sz);
}

void SolidListRecord::RotateAll(double ax, double ay, double az)
{
    for (int32_t i = 0; i < Count; ++i)
        Items[i]->Rotate(ax, ay, az);
}

void SolidListRecord::ZoomPictureAll(double factor, double atX, double atY)
{
    for (int32_t i = 0; i < Count; ++i)
        Items[i]->ZoomPicture(factor, atX, atY);
}
