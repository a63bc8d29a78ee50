#pragma once
#include "catalogue/catalogue.h"
#include <vector>

constexpr int32_t RevolutionSegments = 50;

// The generators' output, replaced by every call and released when the main window closes.
extern std::vector<Point3D> GeneratedVertices;
extern std::vector<int32_t> GeneratedFaces;

void MakeCone(int32_t n);
void MakeCylinder(int32_t n, double r);
void ReleaseGeneratedBuffers();

// Run the generator and describe its buffers for LoadSolid. The entry points into the buffers, so
// it is good until the next generator call or ReleaseGeneratedBuffers.
CatalogueEntry ConeEntry();
CatalogueEntry CylinderEntry();
CatalogueEntry TruncatedConeEntry();
