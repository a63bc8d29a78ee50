/*
 * Builds and applies the affine 4 × 4 matrices that collect a solid's pending turn, scale and
 * shift.
 */
#include "solid/transformmatrix.h"

void SetIdentity(TransformMatrix& matrix)
{
    // i % 5 == 0 holds for 0, 5, 10 and 15, which is the diagonal of a row-major 4 × 4.
    for (int i = 0; i < 16; ++i)
        matrix.m[i] = (i % 5 == 0) ? 1.0 : 0.0;
}

void MultiplyMatrix(TransformMatrix& a, const TransformMatrix& b)
{
    // The product goes into a separate matrix and is copied last, because a is still read while
    // each entry is summed.
    TransformMatrix result{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a.at(i, k) * b.at(k, j);
            result.at(i, j) = sum;
        }
    a = result;
}

void TransformPoint(const TransformMatrix& m, Point3D& p)
{
    const Point3D old = p;
    p.x = m.at(0, 0) * old.x + m.at(0, 1) * old.y + m.at(0, 2) * old.z + m.at(0, 3);
    p.y = m.at(1, 0) * old.x + m.at(1, 1) * old.y + m.at(1, 2) * old.z + m.at(1, 3);
    p.z = m.at(2, 0) * old.x + m.at(2, 1) * old.y + m.at(2, 2) * old.z + m.at(2, 3);
}
