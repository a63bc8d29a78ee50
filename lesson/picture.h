#pragma once
#include "solid/gxobject.h"
#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

class QPaintDevice;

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
};

constexpr int MaxPictureScale = 4;
// The section fill of a black-and-white picture.
constexpr TColor LightGrey = 0xD9D9D9;

enum class PictureFormat { Png, Svg, Pdf };
// By the file name's suffix, case ignored.
std::optional<PictureFormat> PictureFormatOf(const QString& path);

// Paints the solid as a drawing area of the given size shows it (fitted to that size) onto the
// device. Only the strokes of one picture group are painted when onlyGroup is given.
void RenderPicture(const gxObject& solid, QPaintDevice& device, QSize area, const PictureOptions& options,
                   const char* onlyGroup = nullptr);

QImage PngPicture(const gxObject& solid, QSize area, const PictureOptions& options);
// The picture groups in <g> elements of their own, with their names as ids.
QByteArray SvgPicture(const gxObject& solid, QSize area, const PictureOptions& options);
// One page of the area's size in points.
QByteArray PdfPicture(const gxObject& solid, QSize area, const PictureOptions& options);

// Paints the picture of the area's size scaled to fit the target rectangle, centred in it (a
// printer's page).
void PaintFitted(const gxObject& solid, QPaintDevice& device, const QRectF& target, QSize area,
                 const PictureOptions& options);

// Writes the picture in the format of the path's suffix. Throws std::runtime_error with the reason.
void WritePicture(const QString& path, const gxObject& solid, QSize area, const PictureOptions& options);
