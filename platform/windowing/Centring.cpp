#include "Centring.h"

#include <QPointF>
#include <algorithm>

namespace {

QPoint ToDevice(const ScreenArea &screen, QPoint logical)
{
    const QPoint origin = screen.geometry.topLeft();
    return origin + (logical - origin) * screen.ratio;  // QPoint * qreal rounds
}

}  // namespace

QSize ToDevice(QSize logical, qreal ratio)
{
    return logical * ratio;  // QSize * qreal rounds each side
}

QRect CentredOuter(const ScreenArea &screen, QSize outer)
{
    const QRect device(screen.geometry.topLeft(), ToDevice(screen.geometry.size(), screen.ratio));
    const QRect available(ToDevice(screen, screen.available.topLeft()),
                          ToDevice(screen.available.size(), screen.ratio));
    const QSize size = outer.boundedTo(available.size());
    // Integer division truncates toward zero; shifting into the available area
    // then keeps every edge on the screen.
    const int left = device.x() + (device.width() - size.width()) / 2;
    const int top = device.y() + (device.height() - size.height()) / 2;
    return QRect(std::clamp(left, available.x(), available.x() + available.width() - size.width()),
                 std::clamp(top, available.y(), available.y() + available.height() - size.height()),
                 size.width(), size.height());
}

QRect ToLogical(const ScreenArea &screen, QRect device)
{
    // The toolkit scales a window's corner and its size each on its own, so
    // the size is taken from where it will put the corner.
    const QPoint origin = screen.geometry.topLeft();
    const QPoint corner = origin + (QPointF(device.topLeft() - origin) / screen.ratio).toPoint();
    const QPoint deviceCorner = ToDevice(screen, corner);
    const QSize size(qRound((device.x() + device.width() - deviceCorner.x()) / screen.ratio),
                     qRound((device.y() + device.height() - deviceCorner.y()) / screen.ratio));
    return QRect(corner, size);
}
