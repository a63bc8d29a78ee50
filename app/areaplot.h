#pragma once
#include "measure/areacurve.h"
#include <QWidget>
#include <optional>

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
