#pragma once
#include "construction/planeentry.h"
#include "section/pointref.h"
#include "solid/gxobject.h"
#include "worksheet/worksheet.h"
#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <stdexcept>

struct CatalogueEntry;
struct Placement;

// The command line's own texts and the values of its options, shared by parsing and running.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

namespace cli {

constexpr QSize DefaultFigureSize(600, 600);
// The largest picture on a side, in pixels of the file (area times scale).
constexpr int MaxFigurePixels = 8000;

// Bad arguments: a one-line message, exit status 2.
class ArgumentError : public std::runtime_error {
public:
    explicit ArgumentError(const QString& why) : std::runtime_error(why.toStdString()) {}
};

// The catalogue's solids by name, for messages.
QString solidNames();

// Each of these reads one option's value and throws ArgumentError with the reason.
QSize parseSize(const QString& text);
int parseScale(const QString& text);
// Three numbers separated by sep; what names them in the message.
std::array<double, 3> parseTriple(const QString& text, QChar sep, const QString& what);
int parseAreaSteps(const QString& text);
int parseWorksheetCount(const QString& text);
uint32_t parseSeed(const QString& text);
WorksheetKind parseWorksheetKind(const QString& text);
int parseLevel(const QString& text);
// One point of --points: catalogue coordinates "X:Y:Z" of a point on the surface, or a point by
// name as the window's entry takes it.
PointRef parsePoint(const QString& point, const gxObject& solid, const CatalogueEntry& entry,
                    const Placement& place);
// --plane: its points as --points takes them, its line or plane as the window's entry takes it.
PlaneEntry parsePlane(const QString& text, const gxObject& solid, const CatalogueEntry& entry,
                      const Placement& place);

}
