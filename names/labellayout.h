#pragma once
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <vector>

// Where labels go beside their points. Which texts are shown is decided elsewhere; this only
// places boxes of given sizes.
struct LabelSurroundings {
    // The drawn edges: a label keeps off them where it can.
    std::vector<QLineF> lines;
    // What a label never covers: the edges' ends and the markers, each with the room it takes.
    std::vector<QRectF> keepOut;
    // The solid's outline: a label stays outside it where it can.
    QPolygonF outline;
    // The picture's centre: labels go away from it.
    QPointF centre;
};

// The least distance from a point to its label's box where no marker sits there.
inline constexpr double LabelGap = 3;

struct LabelSpot {
    QPointF at;            // the point named
    QSizeF size;           // the text's box
    double gap = LabelGap; // the least distance from the point to the box: more where a marker sits there
};

// One box per label, of its size beside its point: away from the centre, turned as little as it
// takes to keep it off the lines, outside the outline where it can be. A box never covers another
// box or comes nearer to it than LabelSpacing, nor covers an edge's end or a marker: where all of the near places are taken, it goes further out.
// Placing n labels among m lines and ends costs time in proportion to n + m (a grid of cells
// finds what lies near a box, and the rows of cells which sides of the outline a place is to be
// tested against), not n times m.
// Labels keep this share of their height apart: two names flush side by side read as one word.
inline constexpr double LabelSpacing = 0.25;

std::vector<QRectF> LayOutLabels(const std::vector<LabelSpot>& spots, const LabelSurroundings& surroundings);
