#pragma once
#include "measure/areacurve.h"
#include <QWidget>
#include <optional>
#include <vector>

// The Section panel's small plot of the section's area against the plane's offset, with the
// current offset marked and the places where the shape changes marked and named.
class AreaPlot : public QWidget {
    Q_OBJECT
public:
    explicit AreaPlot(QWidget* parent = nullptr);

    void setCurve(AreaCurve curve);
    // The plane's offset in the curve's measure; none hides the mark.
    void setCurrent(std::optional<double> offset);
    const AreaCurve& curve() const { return curve_; }
    std::optional<double> current() const { return current_; }
    // The mark's column in the widget, or none while there is none.
    std::optional<double> markX() const;

    // A shape's name above the plot: the offset where the shape begins, in the curve's measure,
    // and the box the name takes in the widget.
    struct Label {
        double offset = 0;
        QString text;
        QRectF box;
    };
    // The names as they are painted: the first shape where it begins, each next one at its change,
    // in the first row where it stands clear of the names before it; a name with room in no row
    // is left out (its change's mark still stands).
    std::vector<Label> labels() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The plot's frame inside the widget, room left for the names above it.
    QRectF frame() const;
    QPointF pixelOf(double offset, double area) const;

    AreaCurve curve_;
    double largestArea_ = 0;
    std::optional<double> current_;
};
