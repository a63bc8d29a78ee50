#pragma once
#include "solid/gxobject.h"
#include <optional>

// The first visible face whose image holds the pixel, or -1.
int32_t FaceUnder(const gxObject& solid, int32_t x, int32_t y);

// Where the line of sight through the pixel meets the face's plane in front of the eye, if it does.
std::optional<Point3D> SightOnFace(const gxObject& solid, double x, double y, int32_t face);

// The point of the face that a click at the pixel takes: where the line of sight meets the face's
// plane or, for a pixel of the face's image in whole pixels that lies a little beyond the face's
// exact image, the point of the face whose image is nearest to the pixel. None where the line of
// sight meets the plane nowhere in front of the eye.
std::optional<Point3D> ClickedOnFace(const gxObject& solid, double x, double y, int32_t face);
