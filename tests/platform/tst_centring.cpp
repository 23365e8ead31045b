/*
 * Checks where an 800 x 600 window lands when its frame is centred on a screen, first as pure
 * arithmetic and then on a real widget. On each axis the frame's offset is half the spare room, or
 * 0 when the screen is too small, added to the screen's own corner. The client area is that frame
 * less its margins.
 */
#include "Centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class TstCentring : public QObject {
    Q_OBJECT

private slots:
    void centredClient_data();
    void centredClient();
    void showsFrameCentredOnPrimaryScreen();
};

void TstCentring::centredClient_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("expected");

    const QMargins none;
    const QMargins titled(1, 22, 1, 5);  // left, top, right, bottom
    QTest::newRow("no frame: the client is the whole 800x600")
        << QRect(0, 0, 1280, 1024) << none << QRect(240, 212, 800, 600);
    // Across: (1280 - 800) / 2 = 240, plus the left margin 1 is 241, and 800 - 1 - 1 = 798 wide.
    // Down: (1024 - 600) / 2 = 212, plus 22 is 234, and 600 - 22 - 5 = 573 high.
    QTest::newRow("a frame shrinks the client and moves it inside the centred frame")
        << QRect(0, 0, 1280, 1024) << titled << QRect(241, 234, 798, 573);
    QTest::newRow("odd differences truncate")
        << QRect(0, 0, 1281, 1025) << titled << QRect(241, 234, 798, 573);
    QTest::newRow("a screen of the window's size puts the frame at its corner")
        << QRect(0, 0, 800, 600) << titled << QRect(1, 22, 798, 573);
    QTest::newRow("a screen smaller than the window pins the frame at its corner")
        << QRect(0, 0, 640, 480) << titled << QRect(1, 22, 798, 573);
    // The difference is -1, which rounding down would halve to -1 and so move the window off the
    // corner.
    QTest::newRow("smaller by one pixel still pins it")
        << QRect(0, 0, 799, 599) << none << QRect(0, 0, 800, 600);
    QTest::newRow("only too narrow: centred vertically")
        << QRect(0, 0, 700, 1024) << none << QRect(0, 212, 800, 600);
    QTest::newRow("only too low: centred horizontally")
        << QRect(0, 0, 1280, 500) << none << QRect(240, 0, 800, 600);
    // 1280 + (1024 - 800) / 2 + 1 = 1393 across, and (768 - 600) / 2 + 22 = 106 down.
    QTest::newRow("a screen right of the primary's origin adds its corner")
        << QRect(1280, 0, 1024, 768) << titled << QRect(1393, 106, 798, 573);
    QTest::newRow("a screen at a negative origin adds its corner")
        << QRect(-1024, -768, 1024, 768) << none << QRect(-912, -684, 800, 600);
    QTest::newRow("a small screen off the origin pins the frame at its own corner")
        << QRect(1920, 100, 640, 480) << titled << QRect(1921, 122, 798, 573);
}

void TstCentring::centredClient()
{
    QFETCH(QRect, screen);
    QFETCH(QMargins, frame);
    QFETCH(QRect, expected);

    QCOMPARE(CentredClient(screen, QSize(800, 600), frame), expected);
}

// Qt 6.4's offscreen platform has one 800 x 800 screen and reports a 2 px
// frame on every side as soon as the window exists, before it is shown.
void TstCentring::showsFrameCentredOnPrimaryScreen()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    QWidget window;
    // This size ends up as the outer one, frame included: with 2 px on every side the client
    // shrinks to 796 x 596.
    window.resize(800, 600);

    ShowCentred(window);

    QVERIFY(window.isVisible());
    QCOMPARE(window.frameGeometry(), QRect(0, 100, 800, 600));
    QCOMPARE(window.geometry(), QRect(2, 102, 796, 596));
}

QTEST_MAIN(TstCentring)
#include "tst_centring.moc"
