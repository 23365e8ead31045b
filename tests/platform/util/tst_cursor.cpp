/*
 * Checks that SetScreenCursor() sets and clears the application's override cursor at once, and
 * what ScreenCursor() reports meanwhile.
 */
#include "Cursor.h"

#include <QGuiApplication>
#include <QTest>

class TstCursor : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void hourGlassAtOnce();
    void defaultUndoesRepeatedHourGlass();
    void hourGlassReplacesAnotherOverride();
};

void TstCursor::cleanup()
{
    // Overrides stack up, so all are taken off to keep one test's cursor out of the next.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// No event is processed between the call and the check: a run holds the thread.
void TstCursor::hourGlassAtOnce()
{
    SetScreenCursor(crHourGlass);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QCOMPARE(ScreenCursor(), crHourGlass);
    SetScreenCursor(crDefault);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(ScreenCursor(), crDefault);
}

void TstCursor::defaultUndoesRepeatedHourGlass()
{
    SetScreenCursor(crHourGlass);
    SetScreenCursor(crHourGlass);
    // One call undoes two: had each hour glass been stacked, one would remain here.
    SetScreenCursor(crDefault);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(ScreenCursor(), crDefault);
}

void TstCursor::hourGlassReplacesAnotherOverride()
{
    QGuiApplication::setOverrideCursor(Qt::IBeamCursor);
    // An I-beam set directly through Qt is reported as crDefault.
    QCOMPARE(ScreenCursor(), crDefault);
    SetScreenCursor(crHourGlass);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetScreenCursor(crDefault);
    // The I-beam must not come back, so the hour glass has to take its place, not lie on top of
    // it.
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(TstCursor)
#include "tst_cursor.moc"
