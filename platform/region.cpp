#include "platform/region.h"
#include <QPolygon>
#include <QRegion>
#include <algorithm>

namespace {

// Within this many pixels of a side, which pixels are in is a matter of the region's rounding.
constexpr double Fringe = 1.5;

bool nearSegment(double x, double y, QPoint a, QPoint b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((x - a.x()) * dx + (y - a.y()) * dy) / length2, 0.0, 1.0) : 0.0;
    const double ex = a.x() + t * dx - x, ey = a.y() + t * dy - y;
    return ex * ex + ey * ey <= Fringe * Fringe;
}

}

// One pass over the corners gives the winding number of the pixel, which decides every pixel
// clear of the sides. Only for a pixel on the fringe of a side is the polygon's region built, whose
// rounding there is the fill's; a hover test thus costs about what the face has corners, not a
// region of its own for every face.
bool PolygonContains(const QPoint* points, int count, int x, int y)
{
    if (count < 3)
        return false;
    int winding = 0;
    for (int i = 0; i < count; ++i) {
        const QPoint a = points[i], b = points[i + 1 < count ? i + 1 : 0];
        if (nearSegment(x, y, a, b))
            return QRegion(QPolygon(QList<QPoint>(points, points + count)), Qt::WindingFill).contains(QPoint(x, y));
        if ((a.y() <= y) == (b.y() <= y))
            continue;
        // The side meets the pixel's row right of it when this has the side's direction's sign.
        const double right = double(a.x() - x) * (b.y() - a.y()) + double(y - a.y()) * (b.x() - a.x());
        if (b.y() > a.y() && right > 0)
            ++winding;
        else if (b.y() < a.y() && right < 0)
            --winding;
    }
    return winding != 0;
}
