/*
 * Checks DecideDisplay row by row, with no real display: each data row gives the order of trial,
 * the compositor's state and the answers that two stub callables return for the plugin and the X
 * server. The test compares the outcome, then what was asked on the way, so a right answer reached
 * by a needless lookup still fails.
 */
#include "windowing/DisplayDecision.h"

#include <QTest>

Q_DECLARE_METATYPE(TCompositor)
Q_DECLARE_METATYPE(TDisplayOutcome)

class TstDisplayDecision : public QObject {
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
};

void TstDisplayDecision::outcome_data()
{
    // Values streamed into a row are matched to columns by position and type, so a new column
    // needs a value at the same place in every row.
    QTest::addColumn<bool>("triedFirst");
    QTest::addColumn<TCompositor>("compositor");
    QTest::addColumn<bool>("plugin");
    // The plugin is looked for only where a compositor answers, and once.
    QTest::addColumn<int>("pluginAsks");
    QTest::addColumn<bool>("xServer");
    QTest::addColumn<TDisplayOutcome>("expected");
    QTest::addColumn<bool>("xAsked");

    using enum TCompositor;
    using enum TDisplayOutcome;
    // The one row where X must stay unasked: compositor and plugin settle it.
    QTest::newRow("Wayland tried first and working: X is not asked")
        << true << Answers << true << 1 << false << Toolkit << false;
    QTest::newRow("an X server serves when Wayland is not tried first")
        << false << None << false << 0 << true << Toolkit << true;
    QTest::newRow("a working compositor tried after X, and no X: Wayland is chosen")
        << false << Answers << true << 1 << false << Wayland << true;
    QTest::newRow("a working compositor tried after X, and X there: X stays")
        << false << Answers << true << 1 << true << Toolkit << true;
    QTest::newRow("no Wayland plugin, X there: the toolkit falls back to X")
        << true << Answers << false << 1 << true << Toolkit << true;
    QTest::newRow("no Wayland plugin and no X") << true << Answers << false << 1 << false << NoPlugin << true;
    QTest::newRow("a handed-over socket without the plugin, no X")
        << false << Answers << false << 1 << false << NoPlugin << true;
    QTest::newRow("a dead WAYLAND_DISPLAY, X there: the toolkit falls back to X")
        << true << Dead << true << 0 << true << Toolkit << true;
    QTest::newRow("a dead WAYLAND_DISPLAY and no X")
        << true << Dead << true << 0 << false << CompositorDead << true;
    // The plugin is absent here, yet its expected count is 0: the dead compositor decides the
    // outcome without a lookup.
    QTest::newRow("a dead WAYLAND_DISPLAY is named before the missing plugin")
        << true << Dead << false << 0 << false << CompositorDead << true;
    QTest::newRow("a Wayland session with nothing at wayland-0, no X")
        << true << None << true << 0 << false << NoDisplay << true;
}

void TstDisplayDecision::outcome()
{
    QFETCH(bool, triedFirst);
    QFETCH(TCompositor, compositor);
    QFETCH(bool, plugin);
    QFETCH(int, pluginAsks);
    QFETCH(bool, xServer);
    QFETCH(TDisplayOutcome, expected);
    QFETCH(bool, xAsked);

    // A count, not a flag, so that a second lookup fails the row too.
    int pluginAsked = 0;
    const auto pluginThere = [&] {
        ++pluginAsked;
        return plugin;
    };
    bool asked = false;
    const auto xServerThere = [&] {
        asked = true;
        return xServer;
    };
    // QCOMPARE returns on failure, so a wrong outcome leaves the two checks below unrun.
    QCOMPARE(DecideDisplay({triedFirst, compositor}, pluginThere, xServerThere), expected);
    QCOMPARE(pluginAsked, pluginAsks);
    QCOMPARE(asked, xAsked);
}

QTEST_APPLESS_MAIN(TstDisplayDecision)
#include "tst_displaydecision.moc"
