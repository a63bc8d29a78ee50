#pragma once
#include "solid/gxobject.h"
#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QTransform>
#include <QString>
#include <future>
#include <memory>
#include <optional>

struct TrueShape;

class QPaintDevice;
class QPagedPaintDevice;

// Pictures of a solid, painted afresh by the solid's own painting code on another device: the
// drawing area's picture at any size, never a copy of the screen.

struct PictureOptions {
    // Pixels of a PNG per pixel of the drawing area, 1 to 4.
    int Scale = 1;
    // A PNG with nothing behind the drawing instead of white.
    bool Transparent = false;
    // Black strokes and a light grey section fill, for a printer without colour.
    bool BlackAndWhite = false;
    // Antialiased strokes, as the drawing area has them when its smooth lines are on.
    bool Smooth = false;
    // The whole drawing area, instead of the drawing cropped to its strokes and a margin.
    bool WholeArea = false;
    // A PDF on an A4 page with the figure fitted, instead of a page of the figure's own size.
    bool PdfOnA4 = false;
    // Pens, markers and labels grown as the drawing area's presentation size has them.
    double PresentationScale = 1;
    // The section laid flat at its true size and angles, instead of the solid.
    bool TrueShape = false;
    bool operator==(const PictureOptions&) const = default;
};

// Blank pixels kept around the strokes of a cropped picture.
constexpr int CropMargin = 12;
// A page's margins on paper, in millimetres.
constexpr double PageMarginMm = 15;
// A figure's size on paper: the drawing area's pixels at the screen's usual 96 an inch.
constexpr double PicturePixelsPerInch = 96;

constexpr int MaxPictureScale = 4;
// The section fill of a black-and-white picture.
constexpr TColor LightGrey = 0xD9D9D9;

enum class PictureFormat { Png, Svg, Pdf };
// By the file name's suffix, case ignored.
std::optional<PictureFormat> PictureFormatOf(const QString& path);

// The part of the area a picture shows: the box of the drawing's strokes grown by the margin and
// kept within the area, or the whole area when the options ask for it or nothing is drawn.
QRect PictureBox(const gxObject& solid, QSize area, const PictureOptions& options);

// Paints the solid as a drawing area of the given size shows it (fitted to that size) onto the
// device, its pixels placed by the transform and, where a clip is given, only those within that
// box of the area's pixels. Only the strokes of one picture group are painted when onlyGroup is
// given. Returns the box of the strokes, in the area's pixels.
QRect RenderPicture(const gxObject& solid, QPaintDevice& device, QSize area, const PictureOptions& options,
                    const char* onlyGroup = nullptr, const QTransform& transform = {}, const QRectF& clip = {});

QImage PngPicture(const gxObject& solid, QSize area, const PictureOptions& options);
// The picture groups in <g> elements of their own, with their names as ids.
QByteArray SvgPicture(const gxObject& solid, QSize area, const PictureOptions& options);
// The picture's box at 96 pixels an inch as the page, or an A4 page with the picture fitted.
QByteArray PdfPicture(const gxObject& solid, QSize area, const PictureOptions& options);

// The true shape's figure (measure/trueshape.h) at the size, of a few tried, that leaves out the
// fewest measures in an area of this size: smaller for the lengths outside it, larger for the
// angles in its corners. leftOut, where given, says how many it still leaves out.
std::unique_ptr<gxObject> FittedTrueShapeFigure(const TrueShape& shape, const gxObject& solid, QSize area,
                                                const PictureOptions& options, int* leftOut = nullptr);

// Paints the picture's box scaled to fit the target rectangle, centred in it.
void PaintFitted(const gxObject& solid, QPaintDevice& device, const QRectF& target, QSize area,
                 const PictureOptions& options);
// The same within the page's margins (a printer's or a PDF's page, whatever its size and
// orientation).
void PaintOnPage(const gxObject& solid, QPagedPaintDevice& device, QSize area, const PictureOptions& options);

// Writes the picture in the format of the path's suffix. Throws std::runtime_error with the reason,
// also where the true shape is asked for and the solid has no section.
void WritePicture(const QString& path, const gxObject& solid, QSize area, const PictureOptions& options);
// The same, drawn now, with a PNG's encoding and writing left to a thread of its own: a batch of
// figures draws the next while the cores encode those before. The future gives back what
// WritePicture would throw.
std::future<void> WritePictureInBackground(const QString& path, const gxObject& solid, QSize area,
                                           const PictureOptions& options);
