#include "measure/trueshape.h"
#include "measure/curvedsection.h"
#include "construction/picturelayers.h"
#include "construction/planemotion.h"
#include "measure/sectionfacts.h"
#include "section/vector3.h"
#include "solid/picturegroups.h"
#include <QCoreApplication>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// The eye of a flat figure is far away; the figure lies in the projection's own plane, so its
// picture has its true proportions at any distance.
constexpr double FarEye = 1000;
constexpr double ScreenDistance = 4;

QString number(double v)
{
    return QString::number(v, 'f', 3);
}

QPointF flat(const Point3D& p, const Point3D& origin, const Point3D& e1, const Point3D& e2, double unit)
{
    return {Dot(p - origin, e1) / unit, Dot(p - origin, e2) / unit};
}

double interiorAngle(QPointF before, QPointF at, QPointF after)
{
    const QPointF u = before - at, v = after - at;
    const double cosine = QPointF::dotProduct(u, v) / (std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y()));
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / std::numbers::pi;
}

// A conic's axes through the middle of its outline: the major one along the solid's axis as it
// falls on the plane (any direction for a circle), the minor one across it. A segment is drawn
// with its axis of symmetry only, across the outline along the solid's axis.
void addAxes(TrueShape& shape, const gxObject& solid, const SectionFacts& facts, const Point3D& e1, const Point3D& e2)
{
    const Point3D axis = RevolutionOf(solid).axis;
    QPointF along(Dot(axis, e1), Dot(axis, e2));
    const double l = std::hypot(along.x(), along.y());
    along = l > 1e-9 ? along / l : QPointF(1, 0);
    const QPointF across(-along.y(), along.x());
    // The figure is symmetric about its axes, so the middle of its extent across them lies on them;
    // the drawing's points are spread unevenly round it and their average would not.
    const auto extent = [&](QPointF direction) {
        std::vector<double> spread;
        spread.reserve(shape.outline.size());
        for (const QPointF& p : shape.outline)
            spread.push_back(QPointF::dotProduct(p, direction));
        return std::ranges::minmax(spread);
    };
    const auto [low, high] = extent(along);
    const auto [left, right] = extent(across);
    const QPointF middle = 0.5 * (low + high) * along + 0.5 * (left + right) * across;
    if (facts.SemiAxes[0] > 0) {
        shape.axes.push_back({middle - facts.SemiAxes[0] * along, middle + facts.SemiAxes[0] * along});
        shape.axes.push_back({middle - facts.SemiAxes[1] * across, middle + facts.SemiAxes[1] * across});
        return;
    }
    shape.axes.push_back({middle - 0.5 * (high - low) * along, middle + 0.5 * (high - low) * along});
}
}

std::optional<TrueShape> TrueShapeOf(const gxObject& solid)
{
    const std::optional<SectionFacts> facts = FactsOf(solid);
    const std::optional<Plane> plane = CuttingPlane(solid);
    if (!facts || !plane)
        return std::nullopt;
    const double unit = UnitOf(solid).first;
    const double l = NormalLength(*plane);
    const Point3D n{plane->a / l, plane->b / l, plane->c / l};
    const auto& p = solid.SectionPolygon;
    const Point3D e1 = (1 / Length(p[1] - p[0])) * (p[1] - p[0]), e2 = Cross(n, e1);
    TrueShape shape;
    shape.unit = facts->Unit.left(1);
    // A face holds so many corners at most: a finer drawing's curve keeps every k-th point, and a
    // polygon of more corners (a fine mesh's) is not laid flat.
    if (solid.Kind == 0 && solid.SectionCount > MaxFaceVertices)
        return std::nullopt;
    const int32_t every = 1 + (solid.SectionCount - 1) / MaxFaceVertices;
    for (int32_t j = 0; j < solid.SectionCount; j += every)
        shape.outline.push_back(flat(p[j], p[0], e1, e2, unit));
    if (solid.Kind != 0 && facts->CornerNames.isEmpty()) {
        addAxes(shape, solid, *facts, e1, e2);
        return shape;
    }
    if (solid.Kind != 0) {
        // A triangle, rectangle or trapezoid through the axis: its own corners, not the drawing's.
        const std::optional<CurvedSection> curved = CurvedSectionOf(solid, *plane);
        shape.outline.clear();
        for (const Point3D& corner : curved->corners)
            shape.outline.push_back(flat(corner, p[0], e1, e2, unit));
    }
    shape.names = facts->CornerNames;
    const size_t count = shape.outline.size();
    for (size_t j = 0; j < count; ++j) {
        const QPointF& at = shape.outline[j];
        const QPointF& next = shape.outline[(j + 1) % count];
        shape.sides.push_back(std::hypot(next.x() - at.x(), next.y() - at.y()));
        shape.angles.push_back(interiorAngle(shape.outline[(j + count - 1) % count], at, next));
    }
    return shape;
}

bool SameTrueShape(const TrueShape& a, const TrueShape& b)
{
    // Far below what a figure can show (a thousandth of a unit is written), far above rounding.
    constexpr double Close = 1e-9;
    const auto near = [](double x, double y) { return std::abs(x - y) <= Close; };
    const auto nearPoint = [&](QPointF p, QPointF q) { return near(p.x(), q.x()) && near(p.y(), q.y()); };
    const auto nearSegment = [&](const std::array<QPointF, 2>& s, const std::array<QPointF, 2>& t) {
        return nearPoint(s[0], t[0]) && nearPoint(s[1], t[1]);
    };
    return a.names == b.names && a.unit == b.unit && std::ranges::equal(a.outline, b.outline, nearPoint) &&
           std::ranges::equal(a.sides, b.sides, near) && std::ranges::equal(a.angles, b.angles, near) &&
           std::ranges::equal(a.axes, b.axes, nearSegment);
}

namespace {

// The place of a flat point in the figure's model units.
struct FigureScale {
    QPointF centre;
    double factor = 1;
    Point3D operator()(QPointF p) const { return {(p.x() - centre.x()) * factor, (p.y() - centre.y()) * factor, 0}; }
};

FigureScale scaleOf(const TrueShape& shape, double figureSpan)
{
    double left = shape.outline[0].x(), right = left, top = shape.outline[0].y(), bottom = top;
    for (const QPointF& p : shape.outline) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    const double span = std::max({right - left, bottom - top, 1e-12});
    return {QPointF((left + right) / 2, (top + bottom) / 2), figureSpan / span};
}

// Writes the text centred on the pixel.
void textAt(TCanvas& canvas, QPointF at, const QString& text)
{
    const QSize size = canvas.TextExtent(text);
    canvas.TextOut(int(std::lround(at.x() - size.width() / 2.0)), int(std::lround(at.y() - size.height() / 2.0)), text);
}

QPointF unitAlong(QPointF d)
{
    const double l = std::hypot(d.x(), d.y());
    return l > 0 ? d / l : QPointF();
}

// The box of a text of this size centred on the pixel.
QRectF boxAt(QPointF at, QSize text)
{
    return {at.x() - text.width() / 2.0, at.y() - text.height() / 2.0, double(text.width()), double(text.height())};
}

// Where a text of this size stands in the corner at `at`: on the angle's bisector, at the first
// distance from the corner where the whole text lies between the two sides, inside the outline and
// clear of the texts already written. None where the corner has no such room.
std::optional<QPointF> insideCorner(QPointF before, QPointF at, QPointF after, QSize text, double lineHeight,
                                    const QPolygonF& outline, const std::vector<QRectF>& taken)
{
    const QPointF u = unitAlong(before - at), v = unitAlong(after - at);
    const QPointF bisector = unitAlong(u + v);
    const double halfAngle = std::acos(std::clamp(QPointF::dotProduct(u, v), -1.0, 1.0)) / 2;
    const double reach = std::hypot(text.width(), text.height()) / 2;
    const double gap = lineHeight / 4;
    const auto inside = [&](const QRectF& box) {
        return std::ranges::all_of(std::array{box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()},
                                   [&](QPointF corner) { return outline.containsPoint(corner, Qt::OddEvenFill); });
    };
    const auto clear = [&](const QRectF& box) {
        const QRectF spaced = box.adjusted(-gap, -gap, gap, gap);
        return std::ranges::none_of(taken, [&](const QRectF& r) { return r.intersects(spaced); });
    };
    for (double along = reach / std::max(std::sin(halfAngle), 1e-3);; along += gap) {
        const QPointF p = at + bisector * along;
        const QRectF box = boxAt(p, text);
        if (!inside(box))
            return std::nullopt;
        if (clear(box))
            return p;
    }
}

// The lengths beside the sides, outside the figure, and the angles inside the corners.
int paintMeasures(const gxObject& figure, TCanvas& canvas, const TrueShape& shape, const FigureScale& scale)
{
    const auto pixel = [&](QPointF p) {
        const Point3D at = scale(p);
        double x = at.x, y = at.y;
        figure.Project(x, y, at.z);
        return QPointF(x, y);
    };
    canvas.setPart(LabelsGroup);
    canvas.Pen.setColor(clBlack);
    canvas.Pen.setStyle(psSolid);
    canvas.Pen.setWidth(1);
    canvas.Brush.setStyle(bsClear);
    const double away = canvas.TextExtent("0").height();
    QPointF middle;
    for (const QPointF& p : shape.outline)
        middle += pixel(p);
    middle /= double(shape.outline.size());
    // Beside the side's middle, out along its normal just far enough that the text clears it.
    const auto besideSide = [&](QPointF a, QPointF b, QSize text) {
        QPointF normal = unitAlong(QPointF(a.y() - b.y(), b.x() - a.x()));
        const QPointF half = (a + b) / 2;
        if (QPointF::dotProduct(normal, half - middle) < 0)
            normal = -normal;
        const double clear = std::abs(normal.x()) * text.width() / 2 + std::abs(normal.y()) * text.height() / 2;
        return half + normal * (clear + away / 4);
    };
    const size_t count = shape.sides.size();
    const QString unit = shape.unit.isEmpty() ? QString() : " " + shape.unit;
    std::vector<QRectF> taken;
    // A text that would overprint one written before or run out of the picture is left out, as in
    // a figure too small for its texts (a narrow panel at a large presentation size), and counted:
    // a figure of another size shows it.
    const QRectF area(0, 0, figure.CanvasWidth, figure.CanvasHeight);
    int leftOut = 0;
    const auto write = [&](std::optional<QPointF> at, const QString& text) {
        const QRectF box = at ? boxAt(*at, canvas.TextExtent(text)) : QRectF();
        if (!at || !area.contains(box) || std::ranges::any_of(taken, [&](const QRectF& t) { return t.intersects(box); })) {
            ++leftOut;
            return false;
        }
        taken.push_back(box);
        textAt(canvas, *at, text);
        return true;
    };
    // The corners' names stand straight out from the middle where they can, as the layout of names
    // puts them first: the measures keep off those places.
    for (qsizetype j = 0; j < shape.names.size() && j < qsizetype(shape.outline.size()); ++j) {
        const QPointF at = pixel(shape.outline[size_t(j)]);
        const QString& name = shape.names[j];
        const QSize size = canvas.TextExtent(figure.NameInPicture ? figure.NameInPicture(name) : name);
        const double reach = std::hypot(size.width(), size.height()) / 2 + LabelGap;
        taken.push_back(boxAt(at + unitAlong(at - middle) * reach, size));
    }
    for (size_t j = 0; j < count; ++j) {
        const QPointF a = pixel(shape.outline[j]), b = pixel(shape.outline[(j + 1) % count]);
        const QString length = number(shape.sides[j]) + unit;
        write(besideSide(a, b, canvas.TextExtent(length)), length);
    }
    QPolygonF outline;
    for (const QPointF& p : shape.outline)
        outline << pixel(p);
    for (size_t j = 0; j < count; ++j) {
        const QPointF before = outline[qsizetype((j + count - 1) % count)], a = outline[qsizetype(j)],
                      after = outline[qsizetype((j + 1) % count)];
        const QString angle = QString::number(shape.angles[j], 'f', 2) + QString::fromUtf8("\u00b0");
        write(insideCorner(before, a, after, canvas.TextExtent(angle), away, outline, taken), angle);
    }
    canvas.Pen.setStyle(psDash);
    for (const auto& [from, to] : shape.axes) {
        const QPointF a = pixel(from), b = pixel(to);
        canvas.MoveTo(int(std::lround(a.x())), int(std::lround(a.y())));
        canvas.LineTo(int(std::lround(b.x())), int(std::lround(b.y())));
        // Beyond one of the axis's ends, out along it just far enough that the text clears the
        // outline; where neither has room, above the end, across the outline.
        const QString length = number(std::hypot(to.x() - from.x(), to.y() - from.y())) + unit;
        const QSize text = canvas.TextExtent(length);
        const auto beyond = [&](QPointF end, QPointF along) {
            const double clear = std::abs(along.x()) * text.width() / 2 + std::abs(along.y()) * text.height() / 2;
            return end + along * (clear + away / 4);
        };
        const QPointF along = unitAlong(b - a);
        const QPointF places[] = {beyond(b, along), beyond(a, -along), b + QPointF(0, -away)};
        const auto room = std::ranges::find_if(places, [&](QPointF at) {
            const QRectF box = boxAt(at, text);
            return area.contains(box) && std::ranges::none_of(taken, [&](const QRectF& t) { return t.intersects(box); });
        });
        write(room != std::end(places) ? std::optional(*room) : std::nullopt, length);
    }
    canvas.flush();
    return leftOut;
}

}

std::unique_ptr<gxObject> TrueShapeFigure(const TrueShape& shape, const gxObject& solid, double span, int* leftOut)
{
    const FigureScale scale = scaleOf(shape, span);
    const int32_t n = int32_t(shape.outline.size());
    std::vector<Point3D> corners;
    for (const QPointF& p : shape.outline)
        corners.push_back(scale(p));
    // The front face and the back one, so that every side is an edge between two faces.
    std::vector<int32_t> faces{n};
    for (int32_t j = 0; j < n; ++j)
        faces.push_back(j);
    faces.push_back(n);
    for (int32_t j = n - 1; j >= 0; --j)
        faces.push_back(j);
    faces.push_back(0);
    auto figure = std::make_unique<gxObject>(corners.data(), n, faces, 2);
    gxObject& f = *figure;
    f.SetCamera(ScreenDistance, FarEye);
    f.SetVisiblePen(solid.VisibleStyle, solid.VisibleColor, solid.VisibleWidth);
    f.SetHiddenPen(psClear, solid.HiddenColor, solid.HiddenWidth);
    f.SetSectionBrush(solid.SectionStyle, solid.SectionColor);
    f.SetSectionOpacity(solid.SectionOpacity);
    f.SectionPolygon = corners;
    f.SectionPoints = corners;
    f.SectionCount = n;
    f.VertexLabels.assign(shape.names.begin(), shape.names.end());
    f.VertexLabels.resize(size_t(n));
    f.ShowLabels = true;
    f.NameInPicture = solid.NameInPicture;
    AttachPictureLayers(f);
    // Painted with the names, by whichever copy of the figure a picture is painted from.
    f.Layers.Labels = [names = f.Layers.Labels, shape, scale, leftOut](const gxObject& figure, TCanvas& canvas) {
        names(figure, canvas);
        const int missing = paintMeasures(figure, canvas, shape, scale);
        if (leftOut)
            *leftOut = missing;
    };
    return figure;
}
