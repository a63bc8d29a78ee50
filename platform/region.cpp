#include "platform/region.h"
#include <QPolygon>
#include <QRegion>

bool PolygonContains(const QPoint* points, int count, int x, int y)
{
    if (count < 3)
        return false;
    const QRegion region(QPolygon(QList<QPoint>(points, points + count)), Qt::WindingFill);
    return region.contains(QPoint(x, y));
}
