#include "measure/areacurve.h"
#include "construction/planemotion.h"
#include "measure/sectionfacts.h"
#include "section/vector3.h"

namespace {

// A shape change is pinned down by this many halvings of the step it falls in: far below what
// rounding lets the section tell apart.
constexpr int Halvings = 48;

double areaOf(const gxObject& cut)
{
    Point3D twice;
    const auto& p = cut.SectionPolygon;
    for (int32_t j = 0; j < cut.SectionCount; ++j)
        twice = twice + Cross(p[j] - p[0], p[(j + 1) % cut.SectionCount] - p[0]);
    return 0.5 * Length(twice);
}

// Cuts a copy of the solid, kept apart from the picture, at one offset after another.
class Sampler {
public:
    explicit Sampler(const gxObject& solid) : cut_(solid), unit_(UnitOf(solid).first)
    {
        cut_.Canvas = nullptr;
        cut_.StatusPanel = nullptr;
        cut_.PickedCount = 0;
        cut_.Moved.reset();
        const std::optional<Plane> plane = CuttingPlane(solid);
        const double l = NormalLength(*plane);
        plane_ = {plane->a / l, plane->b / l, plane->c / l, plane->d / l + PlaneOffsetOf(solid)};
        range_ = OffsetRangeOf(solid);
    }

    const OffsetRange& range() const { return range_; }

    AreaSample at(double offset)
    {
        const Plane plane{plane_.a, plane_.b, plane_.c, plane_.d - offset};
        cut_.CutBy(plane);
        AreaSample sample{(offset - range_.low) / unit_, 0, 0, {}};
        if (cut_.SectionCount < 3)
            return sample;
        sample.area = areaOf(cut_) / (unit_ * unit_);
        sample.sides = cut_.Kind == 0 ? cut_.SectionCount : 0;
        sample.shape = ShapeFamilyOf(cut_, plane);
        return sample;
    }

    // Where between two offsets the shape first turns from the one at low, in the curve's measure.
    double changeBetween(double low, double high, const QString& before)
    {
        for (int k = 0; k < Halvings; ++k) {
            const double middle = 0.5 * (low + high);
            (at(middle).shape == before ? low : high) = middle;
        }
        return (high - range_.low) / unit_;
    }

private:
    gxObject cut_;
    double unit_;
    Plane plane_;  // through the picked points, with a unit normal
    OffsetRange range_;
};

}

AreaCurve AreaCurveOf(const gxObject& solid, int steps)
{
    if (!CanMovePlane(solid) || steps < 1)
        return {};
    Sampler sampler(solid);
    const OffsetRange range = sampler.range();
    AreaCurve curve;
    for (int k = 0; k <= steps; ++k)
        curve.samples.push_back(sampler.at(range.low + range.span() * k / steps));
    for (int k = 0; k < steps; ++k) {
        const QString& before = curve.samples[k].shape;
        const QString& after = curve.samples[k + 1].shape;
        // The shape that follows is the one the next sample holds: where a plane passes several
        // vertices at once, rounding lets it pass them one by one, and the shapes in between
        // last for no more than the rounding.
        if (before != after && !before.isEmpty() && !after.isEmpty())
            curve.changes.push_back({sampler.changeBetween(range.low + range.span() * k / steps,
                                                           range.low + range.span() * (k + 1) / steps, before),
                                     after});
    }
    return curve;
}

double CurveOffsetOf(const gxObject& solid)
{
    return (PlaneOffsetOf(solid) - OffsetRangeOf(solid).low) / UnitOf(solid).first;
}

QString AreaCurveCsv(const AreaCurve& curve)
{
    QString csv = "offset,area,sides,shape\n";
    for (const AreaSample& s : curve.samples)
        csv += QString("%1,%2,%3,%4\n")
                   .arg(QString::number(s.offset, 'g', 12), QString::number(s.area, 'g', 12))
                   .arg(s.sides)
                   .arg(s.shape);
    return csv;
}
