#include "catalogue/revolution.h"
#include <cmath>

std::vector<Point3D> GeneratedVertices;
std::vector<int32_t> GeneratedFaces;

namespace {

// The angle of segment k, formed anew for every k so that rounding does not pile up around the
// circle. The ten-digit literal, not full-precision 2 pi, keeps the geometry the same everywhere.
double segmentAngle(int32_t k, int32_t n)
{
    const double step = 6.283185308 / n;
    return k * step;
}

// Point k of a circle of radius 1 at height y, running from +x towards -z.
Point3D circlePoint(int32_t k, int32_t n, double y)
{
    const double a = segmentAngle(k, n);
    return {std::cos(a), y, -std::sin(a)};
}

// The base seen from below: its ring vertices first to 0, backwards.
void appendBottomFace(std::vector<int32_t>& faces, int32_t n)
{
    faces.push_back(n);
    for (int32_t k = n - 1; k >= 0; --k)
        faces.push_back(k);
}

}

void MakeCone(int32_t n)
{
    const int32_t apex = n;
    std::vector<Point3D> vertices;
    vertices.reserve(size_t(n) + 1);
    for (int32_t k = 0; k < n; ++k)
        vertices.push_back(circlePoint(k, n, -0.7));
    vertices.push_back({0, 0.7, 0});

    std::vector<int32_t> faces;
    faces.reserve(5 * size_t(n) + 2);
    appendBottomFace(faces, n);
    for (int32_t k = 0; k < n; ++k)
        faces.insert(faces.end(), {3, k, (k + 1) % n, apex});
    faces.push_back(0);

    GeneratedVertices = std::move(vertices);
    GeneratedFaces = std::move(faces);
}

void MakeCylinder(int32_t n, double r)
{
    std::vector<Point3D> vertices(2 * size_t(n));
    for (int32_t k = 0; k < n; ++k) {
        const Point3D p = circlePoint(k, n, 1);
        vertices[k] = {p.x, -1, p.z};
        vertices[n + k] = {r * p.x, r * p.y, r * p.z};
    }

    std::vector<int32_t> faces;
    faces.reserve(7 * size_t(n) + 3);
    appendBottomFace(faces, n);
    faces.push_back(n);
    for (int32_t k = 0; k < n; ++k)
        faces.push_back(n + k);
    for (int32_t k = 0; k < n; ++k) {
        const int32_t next = (k + 1) % n;
        faces.insert(faces.end(), {4, k, next, n + next, n + k});
    }
    faces.push_back(0);

    GeneratedVertices = std::move(vertices);
    GeneratedFaces = std::move(faces);
}

// Swapping with empty vectors frees the memory; assigning {} would only empty them.
void ReleaseGeneratedBuffers()
{
    std::vector<Point3D>().swap(GeneratedVertices);
    std::vector<int32_t>().swap(GeneratedFaces);
}

namespace {

// The counts are those of the generators with RevolutionSegments segments.
CatalogueEntry generatedEntry(int32_t vertexCount, int32_t faceCount, int32_t eyeDistance,
                              float scale, SolidKind kind, const char* name)
{
    return {GeneratedVertices.data(), vertexCount, GeneratedFaces, faceCount, eyeDistance, scale,
            0, 0, 0, kind, name};
}

}

CatalogueEntry ConeEntry()
{
    MakeCone(RevolutionSegments);
    return generatedEntry(51, 51, 1000, 1.8f, 1, "cone");
}

CatalogueEntry CylinderEntry()
{
    MakeCylinder(RevolutionSegments, 1.0);
    return generatedEntry(100, 52, 12, 1.8f, 2, "cylinder");
}

CatalogueEntry TruncatedConeEntry()
{
    MakeCylinder(RevolutionSegments, 0.5);
    return generatedEntry(100, 52, 12, 2.2f, 2, "truncatedcone");
}
