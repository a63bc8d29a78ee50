#pragma once
#include "catalogue/catalogue.h"
#include <QImage>

constexpr int SolidGlyphSize = 40;

// A SolidGlyphSize-square picture of the entry's solid for its button: a white RGB32 image with
// the wire frame painted by the solid's own drawing code, turned a little so that it reads as 3D,
// centred with a small margin; visible edges solid black, hidden edges dashed grey. The entry's
// kind, eye distance and scale are used as loading would use them. The entry's tables are only
// read while the picture is made, so a generated entry may be passed right after its generator
// ran. Throws std::invalid_argument for tables that do not describe a solid. With a pixel ratio
// above 1 the picture has that many times the pixels, for screens that show that much detail.
QImage SolidGlyph(const CatalogueEntry& entry, qreal ratio = 1);
