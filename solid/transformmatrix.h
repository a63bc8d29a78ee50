#pragma once

// A point in model units: x to the right, y up, z toward the viewer.
struct Point3D {
    double x = 0, y = 0, z = 0;
    bool operator==(const Point3D&) const = default;
};

// 4 x 4, row-major (m[4 * r + c]), acting on column vectors (x, y, z, 1); the last row stays
// (0, 0, 0, 1) and is never read.
struct TransformMatrix {
    double m[16];
    double& at(int r, int c) { return m[4 * r + c]; }
    double at(int r, int c) const { return m[4 * r + c]; }
};

void SetIdentity(TransformMatrix& matrix);
// a := a x b.
void MultiplyMatrix(TransformMatrix& a, const TransformMatrix& b);
void TransformPoint(const TransformMatrix& matrix, Point3D& point);
