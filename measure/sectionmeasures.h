#pragma once
#include "section/plane.h"
#include "solid/gxobject.h"
#include <QString>
#include <QStringList>
#include <array>

// Measures of how a plane cuts a solid, in the solid's model lengths. A cone, cylinder or truncated
// cone is measured as its true solid of revolution, not as the many-sided one that draws it.

// The volumes of the parts on the plane's negative and positive sides (by the sign of PlaneValue).
std::array<double, 2> VolumesOfCut(const gxObject& solid, const Plane& plane);

// The volume of the whole solid, worked out on its own.
double SolidVolume(const gxObject& solid);

// The unit normal of a face, the way its corners turn.
Point3D FaceNormal(const gxObject& solid, int32_t face);

// The angle between two planes given by their normals, in degrees from 0 to 90.
double AngleBetweenPlanes(const Point3D& normal1, const Point3D& normal2);

