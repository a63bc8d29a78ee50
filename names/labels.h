#pragma once
#include "catalogue/catalogue.h"
#include "solid/gxobject.h"
#include <QString>
#include <functional>
#include <vector>

// The names that school textbooks give the solid's vertices, one per vertex of its table, empty
// where a vertex has none:
// - prisms and truncated pyramids: A, B, C, ... around the base, A1, B1, C1, ... above them;
// - pyramids (the triangular one among them): A, B, C, ... around the base, S at the apex;
// - the regular tetrahedron: A, B, C around the base, D at the apex;
// - cuboids are prisms;
// - the cone: S at the apex; its base ring is a circle, not corners;
// - the cube: ABCD counter-clockwise round the bottom seen from above, A at the front left,
//   A1B1C1D1 above them;
// - the octahedron, icosahedron and dodecahedron: A, B, C, ... in table order;
// - cylinders and anything unknown: none.
std::vector<QString> LabelsOf(const CatalogueEntry& entry);

// The letters that name the picked points, in the order they were picked.
inline constexpr char16_t PickedPointLetters[] = u"PQR";

// The picked points' names, in the order they were picked: P, Q, R.
QString PickedPointLabel(int index);

// Whether the vertex has a name: a cone's or cylinder's drawn vertices have none.
bool IsNamedVertex(const gxObject& solid, int32_t vertex);
// A vertex's name, or its number where it has none.
QString VertexName(const gxObject& solid, int32_t vertex);

// A face as its vertices' names read round it, as a textbook writes it: from the name that comes
// first, towards the neighbour that comes first (ABCD, AA1B1B, SAB). A many-sided face (a cone's
// base) is named by its first six vertices and "…". Every text of the program names faces so.
QString FaceName(const FaceRecord& face, const std::function<QString(int32_t)>& vertexName);
QString FaceName(const gxObject& solid, int32_t face);

// What a place is, for the status bar: "vertex D1", "midpoint of AB", "edge CC1, 0.33 from C",
// "point on a face".
QString PlaceText(const gxObject& solid, const PointRef& ref);
