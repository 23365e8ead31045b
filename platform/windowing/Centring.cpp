#include "Centring.h"

#include <QPointF>
#include <algorithm>

namespace {

// A logical point on the screen in device pixels, scaled about its corner.
QPoint PointToDevice(const ScreenArea &screen, QPoint logical)
{
    const QPoint origin = screen.geometry.topLeft();
    return origin + (logical - origin) * screen.ratio;  // QPoint * qreal rounds
}

}  // namespace

QSize SizeToDevice(QSize logical, qreal ratio)
{
    return logical * ratio;  // QSize * qreal rounds each side
}

QRect CentredOuter(const ScreenArea &screen, QSize outer)
{
    const QRect device(screen.geometry.topLeft(), SizeToDevice(screen.geometry.size(), screen.ratio));
    const QRect available(PointToDevice(screen, screen.available.topLeft()),
                          SizeToDevice(screen.available.size(), screen.ratio));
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
    const QPoint deviceCorner = PointToDevice(screen, corner);
    const QSize size(qRound((device.x() + device.width() - deviceCorner.x()) / screen.ratio),
                     qRound((device.y() + device.height() - deviceCorner.y()) / screen.ratio));
    return QRect(corner, size);
}
