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
