#pragma once
#include "section/pointref.h"
#include "solid/gxobject.h"
#include <QString>
#include <stdexcept>

// A point of the solid typed by name, the same for the command line and the window's entry:
//   D1        a vertex
//   mid:AB    the midpoint of an edge
//   BB1@1/4   a place on an edge as a share of the way from its first-named end (also BB1@0.3)
//   BB1 1:3   the place Q with BQ : QB1 = 1 : 3, measured from the first-named end
// and on a cone, cylinder or truncated cone, on its true surface:
//   O, O1         the centre of the base, of the top
//   rim:1/8       the base's rim at 1/8 of a turn from the first generator (rim1: the top's)
//   gen:1/8 1:2   on the generator at 1/8 of a turn, dividing it 1 : 2 from the base
//   gen:1/8@0.25  on that generator at a quarter of the height

// Why a typed point names no place of the solid, in words for the user.
class PointEntryError : public std::runtime_error {
public:
    explicit PointEntryError(const QString& why) : std::runtime_error(why.toStdString()) {}
};

struct PointEntryContext {
    const gxObject& Solid;
    // "cube", "cuboid", ...: the messages name the solid.
    QString SolidName;
};

// Throws PointEntryError.
PointRef ParsePointEntry(const QString& text, const PointEntryContext& context);
