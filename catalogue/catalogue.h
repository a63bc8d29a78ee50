#pragma once
#include "solid/gxobject.h"
#include <span>

// What a catalogue command hands to LoadSolid.
struct CatalogueEntry {
    const Point3D* VertexTable = nullptr;
    int32_t VertexCount = 0;
    std::span<const int32_t> FaceList;
    int32_t FaceCount = 0;
    int32_t EyeDistance = 8;
    float Scale = 1.0f;
    double AngleX = 0, AngleY = 0, AngleZ = 0;
    SolidKind Kind = 0;
};

// The fifteen polyhedra, in the order of the Objects menu.
extern const CatalogueEntry Prism3Entry, Prism5Entry, Prism6Entry, Piram4Entry, PentaEntry,
    Piram6Entry, UTetraEntry, UPiram4Entry, UPentaEntry, UPiram6Entry, CubeEntry, TetraEntry,
    OktaEntry, IcosaEntry, DodecaEntry;
