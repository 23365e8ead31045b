/*
 * Walks the text one grapheme at a time and describes each broken expectation in words; a fault
 * does not end the walk, so one call reports them all.
 */
#include "CharacterPoints.h"

#include <QAccessible>
#include <QRect>
#include <QTextBoundaryFinder>

namespace {

QString Shown(const QRect &rect)
{
    return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

}  // namespace

// Start must lie on a grapheme boundary and end within the text, as the walk stops only once a
// boundary reaches end.
QStringList CharacterPointFaults(QAccessibleTextInterface *text, int start, int end)
{
    const QString shown = text->text(0, text->characterCount());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, shown);
    finder.setPosition(start);
    QStringList faults;
    QRect previous;
    for (int first = start; first < end;) {
        const int next = int(finder.toNextBoundary());
        const QRect rect = text->characterRect(first);
        const QString where = QString("the character at %1 (%2)").arg(first).arg(Shown(rect));
        if (rect.isEmpty())
            faults << where + " is empty";
        // For an e at 3 with its accent at 4, next is 5, and offset 4 must give the rectangle of
        // 3.
        for (int inside = first + 1; inside < next; ++inside) {
            if (text->characterRect(inside) != rect)
                faults << where + QString(" is %1 at %2").arg(Shown(text->characterRect(inside))).arg(inside);
        }
        // QRect's right edge is its last pixel: a rectangle at 10, 8 wide, ends at 17, so the next
        // starts at 18. A different top means a new row, where nothing need abut.
        if (!previous.isNull() && previous.top() == rect.top() && previous.right() + 1 != rect.left())
            faults << where + QString(" does not abut the one before (%1)").arg(Shown(previous));
        const int row = rect.center().y();
        for (const QPoint point : {QPoint(rect.left(), row), rect.center(), QPoint(rect.right(), row)}) {
            const int found = text->offsetAtPoint(point);
            if (found != first)
                faults << where
                        + QString(": the point %1,%2 gives %3").arg(point.x()).arg(point.y()).arg(found);
        }
        previous = rect;
        first = next;
    }
    return faults;
}
