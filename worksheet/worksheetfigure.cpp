#include "worksheet/worksheetfigure.h"
#include "lesson/picture.h"
#include "lesson/scene.h"
#include "names/labels.h"
#include "names/pointnames.h"
#include "section/vector3.h"
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <set>

namespace {

// The drawing area a figure is made in before it is fitted to its box on the page.
constexpr QSize FigureArea(420, 420);
// A figure is fitted this far inside its box, which it is cut at: a name's letters reach a little
// beyond the box its canvas measures for it.
constexpr double FigureInset = 8;
// Where a name or a line of the construction would run off the drawing area, whose edge would cut
// it off, the picture is made smaller until all is within; what it draws shrinks with the picture,
// so a few tries find the size.
constexpr int MostShrinks = 6;
constexpr double ShrinkMargin = 0.98;

QRectF wholeArea()
{
    return QRectF(QPointF(0, 0), QSizeF(FigureArea));
}

// The zoom about the area's centre that takes the box within the area.
double zoomToHold(const QRectF& box)
{
    const QRectF area = wholeArea();
    const QPointF c = area.center();
    double zoom = 1;
    if (box.left() < area.left())
        zoom = std::min(zoom, (c.x() - area.left()) / (c.x() - box.left()));
    if (box.right() > area.right())
        zoom = std::min(zoom, (area.right() - c.x()) / (box.right() - c.x()));
    if (box.top() < area.top())
        zoom = std::min(zoom, (c.y() - area.top()) / (c.y() - box.top()));
    if (box.bottom() > area.bottom())
        zoom = std::min(zoom, (area.bottom() - c.y()) / (box.bottom() - c.y()));
    return zoom * ShrinkMargin;
}

}

SheetFigure::SheetFigure(const WorksheetProblem& problem, const WorksheetLook& look)
    : solid_(BuildLessonSolid(problem.Scene, look.Preferences, nullptr, FigureArea.width(), FigureArea.height())),
      smooth_(look.Smooth)
{
    solid_->ShowLabels = true;
}

double SheetFigure::scale() const
{
    return QLineF(onPage({0, 0, 0}), onPage({1, 0, 0})).length();
}

double SheetFigure::markerWidth() const
{
    const double presentation = 1 / fit_;
    return (2 * std::lround(solid_->PointRadius * presentation) + solid_->PointWidth * presentation) * fit_;
}

QPointF SheetFigure::onPage(const Point3D& p) const
{
    double x = p.x, y = p.y;
    solid_->Project(x, y, p.z);
    return QPointF(FigureInset, FigureInset) + offset_ + fit_ * (QPointF(x, y) - shown_.topLeft());
}

std::vector<FigureName> SheetFigure::names() const
{
    const gxObject& s = *solid_;
    std::vector<FigureName> names;
    std::set<QString> taken;
    const auto given = [&](const Point3D& p) {
        return std::any_of(s.PickedPoints, s.PickedPoints + s.PickedCount,
                           [&](const Point3D& q) { return Length(p - q) < 1e-9; });
    };
    const auto add = [&](const QString& name, const Point3D& at) {
        if (taken.insert(name).second)
            names.push_back({PictureName(name), onPage(at), given(at)});
    };
    for (int32_t v = 0; v < s.VertexCount; ++v)
        if (IsNamedVertex(s, v))
            add(s.VertexLabels[v], s.Vertices[v]);
    for (const gxObject::NamedPoint& point : s.NamedPoints(s))
        add(point.name, point.at);
    if (construction_)
        for (const TracePoint& point : construction_->construction().points)
            add(point.label, construction_->pointNow(s, point.position));
    return names;
}

QPicture SheetFigure::picture() const
{
    QTransform place;
    place.translate(FigureInset + offset_.x(), FigureInset + offset_.y());
    place.scale(fit_, fit_);
    place.translate(-shown_.left(), -shown_.top());
    QPicture picture;
    RenderPicture(*solid_, picture, FigureArea, options(), nullptr, place, shown_);
    return picture;
}

PictureOptions SheetFigure::options() const
{
    PictureOptions options;
    options.Smooth = smooth_;
    // Pens, markers and names grown or shrunk against the fit: the same size in every figure.
    options.PresentationScale = 1 / fit_;
    return options;
}

// The box of everything the figure draws, names among them, in the area's pixels: the area's edge
// would cut off what lies beyond it.
QRectF SheetFigure::drawn() const
{
    QPicture measure;
    return QRectF(RenderPicture(*solid_, measure, FigureArea, options()))
        .adjusted(-CropMargin, -CropMargin, CropMargin, CropMargin);
}

// Shrinks the picture about the area's centre until what fit() makes of it lies within the area.
void SheetFigure::fitWithin(const std::function<void()>& fit)
{
    for (int shrink = 0;; ++shrink) {
        fit();
        shown_ = drawn();
        if (wholeArea().contains(shown_) || shrink == MostShrinks)
            break;
        solid_->ZoomPicture(zoomToHold(shown_), wholeArea().center().x(), wholeArea().center().y());
    }
    shown_ &= wholeArea();
}

void SheetFigure::fitTo(QSizeF box)
{
    const QSizeF inside = box - QSizeF(2 * FigureInset, 2 * FigureInset);
    fitWithin([&] {
        // Measured once at the pens' own size, then again with them grown to what the fit makes them.
        fit_ = 1;
        for (int pass = 0; pass < 2; ++pass) {
            const QRectF d = drawn();
            fit_ = std::min(inside.width() / d.width(), inside.height() / d.height());
        }
    });
    size_ = box;
    offset_ = QPointF(inside.width() - fit_ * shown_.width(), inside.height() - fit_ * shown_.height()) / 2;
}

void SheetFigure::fitAtScale(double scale)
{
    fitWithin([&] {
        // At a fit of 1 the scale is the area's pixels per unit.
        fit_ = 1;
        fit_ = scale / this->scale();
    });
    size_ = fit_ * shown_.size() + QSizeF(2 * FigureInset, 2 * FigureInset);
    offset_ = {};
}

void SheetFigure::showConstruction()
{
    solid_->NamedPoints = [](const gxObject& s) { return NamedPointsOf(s, true); };
    construction_ = std::make_unique<TracePicture>(*solid_, ConstructSection(*solid_, PickedInput(*solid_)));
    construction_->setShown(construction_->stepCount());
    construction_->setMarksCurrent(false);
    // Both stay where they are when the figure moves.
    const gxObject* solid = solid_.get();
    const TracePicture* construction = construction_.get();
    solid_->Overlay = [solid, construction](TCanvas& canvas) { construction->paint(*solid, canvas); };
}

SheetFigures::SheetFigures(const WorksheetProblem& problem, const WorksheetLook& look, QSizeF problemBox)
    : problem(problem, look), key(problem, look)
{
    this->problem.solid_->SectionHidden = true;
    this->problem.fitTo(problemBox);
    key.showConstruction();
    key.fitAtScale(this->problem.scale());
}
