#pragma once
#include "solid/gxobject.h"
#include <optional>

// The first visible face whose image holds the pixel, or -1.
int32_t FaceUnder(const gxObject& solid, int32_t x, int32_t y);

// Where the line of sight through the pixel meets the face's plane in front of the eye, if it does.
std::optional<Point3D> SightOnFace(const gxObject& solid, double x, double y, int32_t face);
