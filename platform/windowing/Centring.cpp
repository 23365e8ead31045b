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

// The available area in device pixels.
QRect AvailableToDevice(const ScreenArea &screen)
{
    return QRect(PointToDevice(screen, screen.available.topLeft()),
                 SizeToDevice(screen.available.size(), screen.ratio));
}

// The logical length nearest the device one from `start` to `end`, one less
// where that would put `end` past `limit`.
int LogicalSpan(int start, int end, int limit, qreal ratio)
{
    const int nearest = qRound((end - start) / ratio);
    return start + qRound(nearest * ratio) > limit ? nearest - 1 : nearest;
}

}  // namespace

QSize SizeToDevice(QSize logical, qreal ratio)
{
    return logical * ratio;  // QSize * qreal rounds each side
}

QRect CentredOuter(const ScreenArea &screen, QSize outer)
{
    const QRect device(screen.geometry.topLeft(), SizeToDevice(screen.geometry.size(), screen.ratio));
    const QRect available = AvailableToDevice(screen);
    const QSize size = outer.boundedTo(available.size());
    // Integer division truncates toward zero; shifting into the available area
    // then keeps every edge on the screen.
    const int left = device.x() + (device.width() - size.width()) / 2;
    const int top = device.y() + (device.height() - size.height()) / 2;
    return QRect(std::clamp(left, available.x(), available.x() + available.width() - size.width()),
                 std::clamp(top, available.y(), available.y() + available.height() - size.height()),
                 size.width(), size.height());
}

QRect ToLogical(const ScreenArea &screen, QRect device, QMargins decoration)
{
    // The toolkit scales a window's corner and its size each on its own, so
    // the size is taken from where it will put the corner. Each is the
    // nearest, moved by one where the decoration would then leave the
    // available area.
    const QPoint origin = screen.geometry.topLeft();
    const QRect available = AvailableToDevice(screen);
    const QRect inner = available.marginsRemoved(decoration);
    QPoint corner = origin + (QPointF(device.topLeft() - origin) / screen.ratio).toPoint();
    if (PointToDevice(screen, corner).x() < inner.x())
        corner.rx() += 1;
    if (PointToDevice(screen, corner).y() < inner.y())
        corner.ry() += 1;
    const QPoint deviceCorner = PointToDevice(screen, corner);
    const int width =
        LogicalSpan(deviceCorner.x(), device.x() + device.width(), inner.x() + inner.width(), screen.ratio);
    const int height =
        LogicalSpan(deviceCorner.y(), device.y() + device.height(), inner.y() + inner.height(), screen.ratio);
    return QRect(corner, QSize(width, height));
}
