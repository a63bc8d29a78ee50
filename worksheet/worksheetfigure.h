#pragma once
#include "worksheet/worksheet.h"
#include "lesson/picture.h"
#include "prefs/preferences.h"
#include "trace/tracepicture.h"
#include <QPicture>
#include <QSizeF>
#include <functional>
#include <memory>
#include <vector>

// The figures of a worksheet as its pages show them: a problem's figure with its three points
// marked and named, and the key's with the construction and the section, drawn at the problem's
// scale, so that a pupil finds the same solid of the same size in the key. The pages place them;
// what each shows, and where, is decided here.

struct WorksheetLook {
    DrawingPreferencesRecord Preferences = DefaultDrawingPreferences;
    bool Smooth = true;
};

// A point the figure names, where it shows on the page (page pixels from the figure's top left
// corner), with its name as printed.
struct FigureName {
    QString text;
    QPointF at;
    bool given = false;
};

class SheetFigure {
public:
    // The figure's box on the page.
    QSizeF size() const { return size_; }
    // Page pixels per unit of the solid's model: how large the solid is drawn.
    double scale() const;
    // The width of a point's marker on the page.
    double markerWidth() const;
    // The solid as the figure shows it: its vertices, faces and the eye that sees them.
    const gxObject& solid() const { return *solid_; }
    // Where a point of the solid, as it stands in the figure, shows on the page.
    QPointF onPage(const Point3D& p) const;
    // The named vertices, the given points and, in the key, the construction's points.
    std::vector<FigureName> names() const;
    // The key's construction, which its figure shows finished.
    const TraceConstruction& construction() const { return construction_->construction(); }
    // The figure recorded with its top left corner at the origin, to be drawn cut at its box.
    QPicture picture() const;

private:
    friend struct SheetFigures;
    SheetFigure(const WorksheetProblem& problem, const WorksheetLook& look);
    PictureOptions options() const;
    QRectF drawn() const;
    void fitWithin(const std::function<void()>& fit);
    void fitTo(QSizeF box);
    void fitAtScale(double scale);
    void showConstruction();

    std::unique_ptr<gxObject> solid_;
    std::unique_ptr<TracePicture> construction_;
    bool smooth_ = true;
    // Page pixels per pixel of the figure's drawing area, and the part of the area shown.
    double fit_ = 1;
    QRectF shown_;
    // Where the part shown starts within the figure's box, inside its inset.
    QPointF offset_;
    QSizeF size_;
};

// A problem's two figures. The problem's fills a box of the given size; the key's is as large as
// it takes to show the whole construction at the problem's scale.
struct SheetFigures {
    SheetFigures(const WorksheetProblem& problem, const WorksheetLook& look, QSizeF problemBox);
    SheetFigure problem, key;
};
