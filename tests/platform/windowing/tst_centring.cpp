#include "windowing/Centring.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

// Placement checked against the toolkit itself: each case sets the offscreen
// platform's one screen to its device rectangle and scale, and reads where a
// window lands from the platform window, in device pixels.
class TstCentring : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sizeToDevice_data();
    void sizeToDevice();
    void placesTheOuterRectangle_data();
    void placesTheOuterRectangle();
    void keepsABoundDecorationOnTheScreen_data();
    void keepsABoundDecorationOnTheScreen();
    void showsOuterCentredOnPrimaryScreen_data();
    void showsOuterCentredOnPrimaryScreen();
};

namespace {

// Makes the offscreen platform's one screen `device`, in device pixels, with
// the toolkit scaling by `ratio` as for a screen of 96 * ratio dots per inch.
// The platform takes its configuration through its native interface.
void UseScreen(QRect device, qreal ratio)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    using SetConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    const auto setConfiguration =
        reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"));
    const QJsonObject screen{{"name", ""},  // the offscreen platform's first screen, changed in place
                             {"x", device.x()},
                             {"y", device.y()},
                             {"width", device.width()},
                             {"height", device.height()},
                             {"logicalDpi", qRound(96 * ratio)}};
    setConfiguration({{"screens", QJsonArray{screen}}}, native);
    QWindowSystemInterface::flushWindowSystemEvents();  // the screen changes now, not on the next pass
}

// The device rectangle the platform window was given.
QRect DeviceGeometry(const QWindow &window)
{
    return window.handle()->geometry();
}

bool WithinOnePixel(QRect actual, QRect expected)
{
    return std::abs(actual.x() - expected.x()) <= 1 && std::abs(actual.y() - expected.y()) <= 1
        && std::abs(actual.width() - expected.width()) <= 1
        && std::abs(actual.height() - expected.height()) <= 1;
}

}  // namespace

void TstCentring::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
}

void TstCentring::sizeToDevice_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("logical");

    QTest::newRow("at 1.5 a half pixel rounds up") << 1.5 << QSize(799, 597);
    QTest::newRow("at 1.25 each side rounds to the nearest") << 1.25 << QSize(801, 603);
}

// A window of the logical size has that many device pixels on the toolkit.
void TstCentring::sizeToDevice()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, logical);
    UseScreen(QRect(0, 0, 2560, 1600), ratio);
    QWindow window;
    window.create();
    window.resize(logical);

    QCOMPARE(SizeToDevice(logical, ratio), DeviceGeometry(window).size());
}

void TstCentring::placesTheOuterRectangle_data()
{
    QTest::addColumn<QRect>("screen");  // device pixels
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("available");  // logical, as the toolkit reports a panel; null: the whole screen
    QTest::addColumn<QMargins>("decoration");  // device pixels: left, top, right, bottom
    QTest::addColumn<QRect>("outer");          // the outer device rectangle expected

    const QRect whole;
    const QMargins none;
    const QMargins openbox(1, 20, 1, 5);
    const QMargins openboxAt192Dpi(1, 32, 1, 5);
    const QMargins thick(4, 24, 4, 4);
    const QRect desk(0, 0, 1280, 1024);
    // clang-format off
    QTest::newRow("no decoration: the client is the whole 800x600")
        << desk << 1.0 << whole << none << QRect(240, 212, 800, 600);
    QTest::newRow("a decoration lies inside the 800x600")
        << desk << 1.0 << whole << openbox << QRect(240, 212, 800, 600);
    QTest::newRow("a thicker decoration too")
        << desk << 1.0 << whole << thick << QRect(240, 212, 800, 600);
    QTest::newRow("odd differences truncate")
        << QRect(0, 0, 1281, 1025) << 1.0 << whole << openbox << QRect(240, 212, 800, 600);
    QTest::newRow("a screen right of the primary's origin adds its corner")
        << QRect(1280, 0, 1024, 768) << 1.0 << whole << openbox << QRect(1392, 84, 800, 600);
    QTest::newRow("a screen at a negative origin adds its corner")
        << QRect(-1024, -768, 1024, 768) << 1.0 << whole << none << QRect(-912, -684, 800, 600);

    const QRect laptop(0, 0, 2560, 1600);  // 1280 x 800 logical pixels at 2, 1707 x 1067 at 1.5
    QTest::newRow("at 2 the outer size doubles, centred on the device screen")
        << laptop << 2.0 << whole << openbox << QRect(480, 200, 1600, 1200);
    QTest::newRow("at 2 a grown title bar stays inside it")
        << laptop << 2.0 << whole << openboxAt192Dpi << QRect(480, 200, 1600, 1200);
    QTest::newRow("at 2 a thicker decoration too")
        << laptop << 2.0 << whole << thick << QRect(480, 200, 1600, 1200);
    QTest::newRow("at 2 a screen off the origin keeps its device corner")
        << QRect(2560, 0, 2560, 1600) << 2.0 << whole << openbox << QRect(3040, 200, 1600, 1200);
    QTest::newRow("at 1.5 the outer size is 1200x900")
        << laptop << 1.5 << whole << openbox << QRect(680, 350, 1200, 900);
    QTest::newRow("at 1.5 a thicker decoration too")
        << laptop << 1.5 << whole << thick << QRect(680, 350, 1200, 900);
    QTest::newRow("at 1.5 a screen off the origin keeps its device corner")
        << QRect(-1707, 100, 2560, 1600) << 1.5 << whole << openbox << QRect(-1707 + 680, 450, 1200, 900);

    QTest::newRow("a screen smaller than the window: the window fits it")
        << QRect(0, 0, 640, 480) << 1.0 << whole << openbox << QRect(0, 0, 640, 480);
    QTest::newRow("only too narrow: fits across, centred vertically")
        << QRect(0, 0, 700, 1024) << 1.0 << whole << none << QRect(0, 212, 700, 600);
    QTest::newRow("only too low: fits down, centred across")
        << QRect(0, 0, 1280, 500) << 1.0 << whole << none << QRect(240, 0, 800, 500);
    QTest::newRow("at 1.5 on 1366x768 the window fits above a bottom panel")
        << QRect(0, 0, 1366, 768) << 1.5 << QRect(0, 0, 911, 480) << openbox << QRect(83, 0, 1200, 720);
    QTest::newRow("a top panel pushes a nearly full-height window below it")
        << QRect(0, 0, 800, 640) << 1.0 << QRect(0, 30, 800, 610) << openbox << QRect(0, 30, 800, 600);
    QTest::newRow("a panel that leaves room changes nothing")
        << desk << 1.0 << QRect(0, 30, 1280, 994) << openbox << QRect(240, 212, 800, 600);
    QTest::newRow("a side panel that leaves room changes nothing either")
        << desk << 1.0 << QRect(100, 0, 1180, 1024) << openbox << QRect(240, 212, 800, 600);
    // clang-format on
}

// An 800x600 window, decoration included, placed on the screen as the toolkit
// reports it; its client, the decoration removed, set through ToLogical, lands
// where the toolkit puts it.
void TstCentring::placesTheOuterRectangle()
{
    QFETCH(QRect, screen);
    QFETCH(qreal, ratio);
    QFETCH(QRect, available);
    QFETCH(QMargins, decoration);
    QFETCH(QRect, outer);
    UseScreen(screen, ratio);
    const QScreen &toolkit = *QGuiApplication::primaryScreen();
    QCOMPARE(toolkit.devicePixelRatio(), ratio);
    QCOMPARE(toolkit.geometry().topLeft(), screen.topLeft());  // what ScreenArea holds of the toolkit
    const ScreenArea area{toolkit.geometry(), available.isNull() ? toolkit.availableGeometry() : available,
                          ratio};

    QCOMPARE(CentredOuter(area, SizeToDevice(QSize(800, 600), ratio)), outer);

    const QRect client = outer.marginsRemoved(decoration);
    QWindow window;
    window.setFlags(Qt::FramelessWindowHint);  // the offscreen platform then moves it nowhere
    window.create();
    window.setGeometry(ToLogical(area, client, decoration));
    const QRect landed = DeviceGeometry(window);
    if (ratio == 1)
        QCOMPARE(landed, client);
    else
        QVERIFY2(WithinOnePixel(landed, client),
                 qPrintable(QStringLiteral("client device rectangle %1, %2, %3 x %4")
                                .arg(landed.x())
                                .arg(landed.y())
                                .arg(landed.width())
                                .arg(landed.height())));
}

void TstCentring::keepsABoundDecorationOnTheScreen_data()
{
    QTest::addColumn<QRect>("screen");  // device pixels
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("top");  // the title bar's height in device pixels

    // The window's 600 logical pixels of height are more than these screens
    // hold at each ratio but 1.25 on 1366x768, where the decoration is not bound.
    for (const QRect screen : {QRect(0, 0, 1366, 768), QRect(0, 0, 1280, 720)}) {
        for (const qreal ratio : {1.25, 1.5, 1.75}) {
            for (int top = 0; top <= 40; ++top) {
                QTest::addRow("at %g on %dx%d a %d px title bar", ratio, screen.width(), screen.height(), top)
                    << screen << ratio << top;
            }
        }
    }
}

// However a fractional ratio rounds the client, the decoration around where it
// lands stays on the screen, each edge within one pixel of where it was asked.
void TstCentring::keepsABoundDecorationOnTheScreen()
{
    QFETCH(QRect, screen);
    QFETCH(qreal, ratio);
    QFETCH(int, top);
    UseScreen(screen, ratio);
    const QScreen &toolkit = *QGuiApplication::primaryScreen();
    const ScreenArea area{toolkit.geometry(), toolkit.availableGeometry(), ratio};
    const QMargins decoration(1, top, 1, 5);
    const QRect client = CentredOuter(area, SizeToDevice(QSize(800, 600), ratio)).marginsRemoved(decoration);

    QWindow window;
    window.setFlags(Qt::FramelessWindowHint);
    window.create();
    window.setGeometry(ToLogical(area, client, decoration));
    const QRect landed = DeviceGeometry(window);
    const QRect outer = landed.marginsAdded(decoration);
    const QString where = QStringLiteral("client %1, %2, %3 x %4")
                              .arg(landed.x())
                              .arg(landed.y())
                              .arg(landed.width())
                              .arg(landed.height());
    QVERIFY2(screen.contains(outer), qPrintable(where));
    const QMargins off(landed.left() - client.left(), landed.top() - client.top(),
                       client.right() - landed.right(), client.bottom() - landed.bottom());
    QVERIFY2(std::abs(off.left()) <= 1 && std::abs(off.top()) <= 1 && std::abs(off.right()) <= 1
                 && std::abs(off.bottom()) <= 1,
             qPrintable(where));
}

// The offscreen platform reports a 2 device pixel decoration on every side as soon
// as the window exists, before it is shown.
void TstCentring::showsOuterCentredOnPrimaryScreen_data()
{
    QTest::addColumn<QRect>("screen");  // device pixels
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("outer");   // device pixels, decoration included
    QTest::addColumn<QRect>("client");  // device pixels

    // clang-format off
    QTest::newRow("at 1 an 800x600 window spans an 800x800 screen")
        << QRect(0, 0, 800, 800) << 1.0 << QRect(0, 100, 800, 600) << QRect(2, 102, 796, 596);
    QTest::newRow("at 1.5 the outer rectangle is 1200x900, centred")
        << QRect(0, 0, 1200, 1200) << 1.5 << QRect(0, 150, 1200, 900) << QRect(2, 152, 1196, 896);
    QTest::newRow("at 2 the outer rectangle is 1600x1200, centred")
        << QRect(0, 0, 1600, 1600) << 2.0 << QRect(0, 200, 1600, 1200) << QRect(2, 202, 1596, 1196);
    // clang-format on
}

void TstCentring::showsOuterCentredOnPrimaryScreen()
{
    QFETCH(QRect, screen);
    QFETCH(qreal, ratio);
    QFETCH(QRect, outer);
    QFETCH(QRect, client);
    UseScreen(screen, ratio);
    QWidget window;
    window.resize(800, 600);

    ShowCentred(window);

    QVERIFY(window.isVisible());
    const QWindow &handle = *window.windowHandle();
    QCOMPARE(DeviceGeometry(handle), client);
    QCOMPARE(DeviceGeometry(handle).marginsAdded(handle.handle()->frameMargins()), outer);
}

QTEST_MAIN(TstCentring)
#include "tst_centring.moc"
