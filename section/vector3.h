/*
 * Gives Point3D the componentwise sum, difference and scaling by a number, with the dot and cross
 * products and the Euclidean length built on them.
 */
#pragma once
#include "solid/transformmatrix.h"
#include <cmath>

// Vector arithmetic on points, for the section geometry.

inline Point3D operator+(const Point3D& p, const Point3D& q) { return {p.x + q.x, p.y + q.y, p.z + q.z}; }
inline Point3D operator-(const Point3D& p, const Point3D& q) { return {p.x - q.x, p.y - q.y, p.z - q.z}; }
inline Point3D operator*(double k, const Point3D& p) { return {k * p.x, k * p.y, k * p.z}; }

inline double Dot(const Point3D& p, const Point3D& q) { return p.x * q.x + p.y * q.y + p.z * q.z; }

inline Point3D Cross(const Point3D& p, const Point3D& q)
{
    // Right-handed: the x unit crossed with the y unit gives the z unit, (1,0,0)×(0,1,0) =
    // (0,0,1).
    return {p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
}

inline double Length(const Point3D& p) { return std::sqrt(Dot(p, p)); }
