#include "catalogue/revolution.h"

// Placeholder until the generators land.
std::vector<Point3D> GeneratedVertices;
std::vector<int32_t> GeneratedFaces;
void MakeCone(int32_t) {}
void MakeCylinder(int32_t, double) {}
void ReleaseGeneratedBuffers() {}
CatalogueEntry ConeEntry() { return CubeEntry; }
CatalogueEntry CylinderEntry() { return CubeEntry; }
CatalogueEntry TruncatedConeEntry() { return CubeEntry; }
