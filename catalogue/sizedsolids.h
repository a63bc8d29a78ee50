#pragma once
#include "catalogue/catalogue.h"
#include <QString>
#include <array>
#include <span>
#include <vector>

// Solids of the sizes a problem gives, built as the same face and vertex tables as the
// catalogue's and named as textbooks name them. Their tables are in the solid's own lengths, so
// the facts of a section can be given in them.

enum class SizedKind : uint8_t { Cuboid, Prism, Pyramid, Tetrahedron, Pyramid3SA, Frustum, Cone, Cylinder, ConeFrustum };

struct SizedKindInfo {
    SizedKind Kind;
    // On the command line and in lesson files: "cuboid", "prism", ...
    const char* Name;
    // What the New solid dialog offers: "Cuboid ABCDA1B1C1D1", ...
    const char* Caption;
    // The sizes in the order the command line takes them; their keys in lesson files, and their
    // captions. A kind with a number of sides takes it first, as "n".
    int SizeCount;
    std::array<const char*, 4> Keys;
    std::array<const char*, 4> Captions;
    // Sizes the dialog starts with, a textbook's usual figures.
    std::array<double, 4> Defaults;
};

std::span<const SizedKindInfo> SizedKinds();
const SizedKindInfo& InfoOf(SizedKind kind);
// The kind of that name, or none.
const SizedKindInfo* SizedKindNamed(QStringView name);

// The number of sides of a regular base.
inline constexpr int MinSides = 3, MaxSides = 12;
// The lengths a solid may have, in the units of its problem: room for any length a problem gives,
// to three decimals. The New solid dialog, the command line and lesson files all take these.
inline constexpr double MinLength = 0.001, MaxLength = 1000;
// Sizes further apart than this make a solid too flat to draw or to cut reliably.
inline constexpr double MaxSizeRatio = 1000;

struct SolidSizes {
    SizedKind Kind = SizedKind::Cuboid;
    // In the order of the kind's Keys.
    std::vector<double> Values;
    bool operator==(const SolidSizes&) const = default;
};

// What is wrong with the sizes, in words for the user ("the base edge must be a positive
// number"); empty when they make a solid.
QString SizesProblem(const SolidSizes& sizes);

// The solid of valid sizes, generated into the buffers of the solids of revolution: the entry is
// good until the next generator call.
CatalogueEntry SizedEntry(const SolidSizes& sizes);

// "cuboid:3,4,5" as the command line writes it.
QString SizesText(const SolidSizes& sizes);
