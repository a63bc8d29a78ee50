/*
 * Draws over the solid's picture the segments that MeasureGiven returns, each dashed and with a
 * filled disc at both ends. ShowGivenMeasures attaches this drawing to the solid as its Measures
 * layer.
 */
#include "measure/measurepainting.h"
#include "solid/clipping.h"

namespace {

// Apart from the section's grey and the points' red, as a textbook draws an auxiliary line.
constexpr TColor PerpendicularColor = clBlue;
// Given to the canvas's markerRadius to size the end discs.
constexpr int FootRadius = 2;

}

void PaintGivenMeasures(const gxObject& solid, TCanvas& canvas, const GivenMeasures& asked)
{
    MeasuredGiven measured;
    try {
        measured = MeasureGiven(solid, asked);
    } catch (const GivenMeasureError&) {
        // Any request that throws leaves the picture without every segment, including those of
        // requests that would succeed.
        return;
    }
    canvas.Pen.setWidth(1);
    canvas.Pen.setColor(PerpendicularColor);
    canvas.Brush.setColor(PerpendicularColor);
    for (const auto& [from, to] : measured.Drawn) {
        const std::optional<QPointF> a = solid.MarkerPixel(from), b = solid.MarkerPixel(to);
        if (!a || !b)
            continue;
        // Set again for each segment because the discs below switch the canvas to solid.
        canvas.Pen.setStyle(psDash);
        canvas.Brush.setStyle(bsClear);
        canvas.MoveTo(toPixel(a->x()), toPixel(a->y()));
        canvas.LineTo(toPixel(b->x()), toPixel(b->y()));
        canvas.Pen.setStyle(psSolid);
        canvas.Brush.setStyle(bsSolid);
        const int r = canvas.markerRadius(FootRadius);
        for (const QPointF& end : {*a, *b})
            canvas.Ellipse(toPixel(end.x() - r), toPixel(end.y() - r), toPixel(end.x() + r) + 1, toPixel(end.y() + r) + 1);
    }
}

// The layer captures asked by value, so it keeps drawing after the caller's object is gone.
void ShowGivenMeasures(gxObject& solid, const GivenMeasures& asked)
{
    if (asked.empty())
        solid.Layers.Measures = nullptr;
    else
        solid.Layers.Measures = [asked](const gxObject& s, TCanvas& canvas) { PaintGivenMeasures(s, canvas, asked); };
}
