// The engine runs' count check: all 64 bits compared, the engine's count shown.

#include "CountCheck.h"

#include <QTest>

#include <limits>

// Checks the text CountErrorText gives for an engine's 64-bit count beside the 32-bit count
// produced. In the rows, equal counts give an empty text, and differing ones give "Count error: "
// with the engine's count. Each row goes through one comparison that needs no window, so the
// program runs without an application object.
class TstCountCheck : public QObject {
    Q_OBJECT

private slots:
    void countErrorText_data();
    void countErrorText();
};

void TstCountCheck::countErrorText_data()
{
    QTest::addColumn<qint64>("engineCount");
    QTest::addColumn<qint32>("produced");
    QTest::addColumn<QString>("text");
    QTest::newRow("equal") << qint64(20) << 20 << QString();
    QTest::newRow("one short") << qint64(20) << 19 << "Count error: 20";
    // 2^32 + 20 is 4294967316, whose low 32 bits are 20, so a comparison cut to 32 bits would miss
    // the difference.
    QTest::newRow("equal in the low 32 bits only")
        << (qint64(1) << 32) + 20 << 20 << "Count error: 4294967316";
    QTest::newRow("negative count") << qint64(-5) << 19 << "Count error: -5";
    QTest::newRow("negative produced, widened with its sign") << qint64(-1) << -1 << QString();
    QTest::newRow("produced -1 is not 2^32 - 1") << qint64(0xFFFFFFFF) << -1 << "Count error: 4294967295";
    QTest::newRow("smallest count") << std::numeric_limits<qint64>::min() << 0
                                    << "Count error: -9223372036854775808";
}

void TstCountCheck::countErrorText()
{
    QFETCH(qint64, engineCount);
    QFETCH(qint32, produced);
    QFETCH(QString, text);
    QCOMPARE(CountErrorText(engineCount, produced), text);
}

QTEST_APPLESS_MAIN(TstCountCheck)
#include "tst_countcheck.moc"
