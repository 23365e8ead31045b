/*
 * Checks the centring twice: as plain arithmetic on sizes through a table of rows, and on a real
 * widget shown on the primary screen. The widget test first pins the screen's geometry, because
 * its expected rectangle holds for that screen only.
 */
#include "Centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class TestCentring : public QObject {
    Q_OBJECT

private slots:
    void centredPosition_data();
    void centredPosition();
    void showsWindowCentredOnPrimaryScreen();
};

void TestCentring::centredPosition_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");

    const QSize form(792, 573);
    QTest::newRow("800x600") << QSize(800, 600) << form << QPoint(4, 13);
    QTest::newRow("1280x1024") << QSize(1280, 1024) << form << QPoint(244, 225);
    // (1281 - 792) / 2 is 244.5 and (1026 - 573) / 2 is 226.5; both lose the half.
    QTest::newRow("odd differences truncate") << QSize(1281, 1026) << form << QPoint(244, 226);
    QTest::newRow("same size") << form << form << QPoint(0, 0);
    // (640 - 792) / 2 would be -76; each axis stops at 0 instead.
    QTest::newRow("screen smaller than window") << QSize(640, 480) << form << QPoint(0, 0);
    QTest::newRow("smaller by one pixel") << QSize(791, 572) << form << QPoint(0, 0);
    QTest::newRow("only too narrow") << QSize(700, 1024) << form << QPoint(0, 225);
    QTest::newRow("only too low") << QSize(1280, 500) << form << QPoint(244, 0);
}

void TestCentring::centredPosition()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, expected);

    QCOMPARE(CentredPosition(screen, window), expected);
}

// Qt 6.4's offscreen platform has one 800 x 800 screen and gives every window
// a 2 px frame, which the centring must count in.
void TestCentring::showsWindowCentredOnPrimaryScreen()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    QWidget window;
    window.resize(792, 573);

    ShowCentred(window);

    QVERIFY(window.isVisible());
    // The frame is 792 + 4 by 573 + 4, so x = (800 - 796) / 2 = 2 and y = (800 - 577) / 2 = 111,
    // truncated.
    QCOMPARE(window.frameGeometry(), QRect(2, 111, 796, 577));
}

QTEST_MAIN(TestCentring)
#include "tst_centring.moc"
