#include "windowing/Centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstdlib>

class TstCentring : public QObject {
    Q_OBJECT

private slots:
    void centredOuter_data();
    void centredOuter();
    void showsFrameCentredOnPrimaryScreen();
};

// Where the toolkit puts a logical client rectangle, in device pixels: it
// scales the position about the screen's origin and the size on its own.
QRect TheToolkitsDeviceRect(const ScreenArea &screen, QRect logical)
{
    const QPoint origin = screen.geometry.topLeft();
    return QRect(origin + (logical.topLeft() - origin) * screen.ratio,
                 SizeToDevice(logical.size(), screen.ratio));
}

bool WithinOnePixel(QRect actual, QRect expected)
{
    return std::abs(actual.x() - expected.x()) <= 1 && std::abs(actual.y() - expected.y()) <= 1
        && std::abs(actual.width() - expected.width()) <= 1
        && std::abs(actual.height() - expected.height()) <= 1;
}

void TstCentring::centredOuter_data()
{
    QTest::addColumn<QRect>("screen");  // logical, as the toolkit reports it
    QTest::addColumn<QRect>("available");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QMargins>("frame");  // device pixels: left, top, right, bottom
    QTest::addColumn<QRect>("outer");     // the frame's device rectangle expected

    const QMargins none;
    const QMargins openbox(1, 20, 1, 5);
    const QMargins openboxAt192Dpi(1, 32, 1, 5);
    const QMargins thick(4, 24, 4, 4);
    const QRect desk(0, 0, 1280, 1024);
    QTest::newRow("no frame: the client is the whole 800x600")
        << desk << desk << 1.0 << none << QRect(240, 212, 800, 600);
    QTest::newRow("a frame lies inside the 800x600")
        << desk << desk << 1.0 << openbox << QRect(240, 212, 800, 600);
    QTest::newRow("a thicker frame too") << desk << desk << 1.0 << thick << QRect(240, 212, 800, 600);
    QTest::newRow("odd differences truncate")
        << QRect(0, 0, 1281, 1025) << QRect(0, 0, 1281, 1025) << 1.0 << openbox << QRect(240, 212, 800, 600);
    QTest::newRow("a screen right of the primary's origin adds its corner")
        << QRect(1280, 0, 1024, 768) << QRect(1280, 0, 1024, 768) << 1.0 << openbox
        << QRect(1392, 84, 800, 600);
    QTest::newRow("a screen at a negative origin adds its corner")
        << QRect(-1024, -768, 1024, 768) << QRect(-1024, -768, 1024, 768) << 1.0 << none
        << QRect(-912, -684, 800, 600);

    const QRect laptop2(0, 0, 1280, 800);  // 2560 x 1600 device pixels
    QTest::newRow("at 2 the outer size doubles, centred on the device screen")
        << laptop2 << laptop2 << 2.0 << openbox << QRect(480, 200, 1600, 1200);
    QTest::newRow("at 2 a grown title bar stays inside it")
        << laptop2 << laptop2 << 2.0 << openboxAt192Dpi << QRect(480, 200, 1600, 1200);
    QTest::newRow("at 2 a thicker frame too")
        << laptop2 << laptop2 << 2.0 << thick << QRect(480, 200, 1600, 1200);
    QTest::newRow("at 2 a screen off the origin keeps its device corner")
        << QRect(2560, 0, 1280, 800) << QRect(2560, 0, 1280, 800) << 2.0 << openbox
        << QRect(3040, 200, 1600, 1200);
    const QRect laptop15(0, 0, 1707, 1067);  // 2560 x 1600 device pixels, rounded
    QTest::newRow("at 1.5 the outer size is 1200x900")
        << laptop15 << laptop15 << 1.5 << openbox << QRect(680, 350, 1200, 900);
    QTest::newRow("at 1.5 a thicker frame too")
        << laptop15 << laptop15 << 1.5 << thick << QRect(680, 350, 1200, 900);
    QTest::newRow("at 1.5 a screen off the origin keeps its device corner")
        << QRect(-1707, 100, 1707, 1067) << QRect(-1707, 100, 1707, 1067) << 1.5 << openbox
        << QRect(-1707 + 680, 450, 1200, 900);

    QTest::newRow("a screen smaller than the window: the window fits it")
        << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480) << 1.0 << openbox << QRect(0, 0, 640, 480);
    QTest::newRow("only too narrow: fits across, centred vertically")
        << QRect(0, 0, 700, 1024) << QRect(0, 0, 700, 1024) << 1.0 << none << QRect(0, 212, 700, 600);
    QTest::newRow("only too low: fits down, centred across")
        << QRect(0, 0, 1280, 500) << QRect(0, 0, 1280, 500) << 1.0 << none << QRect(240, 0, 800, 500);
    QTest::newRow("at 1.5 on 1366x768 the window fits above a bottom panel")
        << QRect(0, 0, 911, 512) << QRect(0, 0, 911, 480) << 1.5 << openbox << QRect(83, 0, 1200, 720);
    QTest::newRow("a top panel pushes a nearly full-height window below it")
        << QRect(0, 0, 800, 640) << QRect(0, 30, 800, 610) << 1.0 << openbox << QRect(0, 30, 800, 600);
    QTest::newRow("a panel that leaves room changes nothing")
        << desk << QRect(0, 30, 1280, 994) << 1.0 << openbox << QRect(240, 212, 800, 600);
}

void TstCentring::centredOuter()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(qreal, ratio);
    QFETCH(QMargins, frame);
    QFETCH(QRect, outer);
    const ScreenArea area{screen, available, ratio};

    const QRect client =
        ToLogical(area, CentredOuter(area, SizeToDevice(QSize(800, 600), ratio)).marginsRemoved(frame));

    const QRect placed = TheToolkitsDeviceRect(area, client).marginsAdded(frame);
    if (ratio == 1)
        QCOMPARE(placed, outer);
    else
        QVERIFY2(WithinOnePixel(placed, outer),
                 qPrintable(QStringLiteral("outer device rectangle %1, %2, %3 x %4")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())));
}

// Qt 6.4's offscreen platform has one 800 x 800 screen and reports a 2 px
// frame on every side as soon as the window exists, before it is shown.
void TstCentring::showsFrameCentredOnPrimaryScreen()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    QWidget window;
    window.resize(800, 600);

    ShowCentred(window);

    QVERIFY(window.isVisible());
    QCOMPARE(window.frameGeometry(), QRect(0, 100, 800, 600));
    QCOMPARE(window.geometry(), QRect(2, 102, 796, 596));
}

QTEST_MAIN(TstCentring)
#include "tst_centring.moc"
