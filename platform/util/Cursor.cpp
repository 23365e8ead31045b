#include "Cursor.h"

#include <QCursor>
#include <QGuiApplication>

// The override cursor covers every window of the program and is applied at
// once, without waiting for the event loop. The hourglass replaces the
// override rather than stacking on it, so one crDefault always ends it.
void SetScreenCursor(TCursor cursor)
{
    if (cursor == crHourGlass) {
        if (QGuiApplication::overrideCursor())
            QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

TCursor ScreenCursor()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor ? crHourGlass : crDefault;
}
