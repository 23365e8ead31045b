/*
 * Checks the conversion of counter readings to milliseconds and the counter they come from.
 * ElapsedMilliseconds() has to give (stop - start) * 1000 / freq in 64 bits that wrap, and 0 for a
 * frequency of 0. The system counter is checked for its frequency and over a short sleep, then
 * swapped for a fixed one and put back.
 */
#include "Counter.h"

#include <QTest>
#include <limits>

namespace {

constexpr qint64 Int64Min = std::numeric_limits<qint64>::min();
constexpr qint64 Int64Max = std::numeric_limits<qint64>::max();

class TFixedCounter : public TCounter {
public:
    std::int64_t Frequency() const override { return 0; }
    std::int64_t Reading() const override { return 42; }
};

}  // namespace

class TstCounter : public QObject {
    Q_OBJECT

private slots:
    void elapsed_data();
    void elapsed();
    void systemCounter_data();
    void systemCounter();
    void replaceableInTests();
};

void TstCounter::elapsed_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("stop");
    QTest::addColumn<qint64>("freq");
    QTest::addColumn<qint64>("milliseconds");

    QTest::newRow("one second") << qint64(0) << qint64(1'000'000'000) << qint64(1'000'000'000)
                                << qint64(1000);
    // 999,999 * 1000 / 1,000,000,000 is just under 1 and is cut to 0; the start of 7 drops out.
    QTest::newRow("under a millisecond")
        << qint64(7) << qint64(999'999 + 7) << qint64(1'000'000'000) << qint64(0);
    QTest::newRow("backwards truncates toward zero") << qint64(1) << qint64(0) << qint64(3) << qint64(-333);
    QTest::newRow("zero frequency") << qint64(0) << qint64(5000) << qint64(0) << qint64(0);
    QTest::newRow("negative frequency") << qint64(0) << qint64(3) << qint64(-2) << qint64(-1500);
    // The smallest value less the largest wraps to 1, and one tick at 1 Hz is 1000 ms.
    QTest::newRow("subtraction wraps forward") << Int64Max << Int64Min << qint64(1) << qint64(1000);
    QTest::newRow("subtraction wraps backward") << Int64Min << Int64Max << qint64(1) << qint64(-1000);
    // (2^63 - 1) * 1000 is 500 * 2^64 - 1000, and its low 64 bits read as -1000.
    QTest::newRow("product keeps low 64 bits") << qint64(0) << Int64Max << qint64(1) << qint64(-1000);
    QTest::newRow("product wraps to zero") << qint64(0) << (qint64(1) << 62) << qint64(1) << qint64(0);
    // 2^60 * 1000 is 62 * 2^64 + 2^63, whose low 64 bits are the smallest value. Dividing that by
    // -1 overflows a signed division, so this case needs care of its own.
    QTest::newRow("minimum product by -1 wraps") << qint64(0) << (qint64(1) << 60) << qint64(-1) << Int64Min;
    QTest::newRow("by -1") << qint64(0) << qint64(5) << qint64(-1) << qint64(-5000);
}

void TstCounter::elapsed()
{
    QFETCH(qint64, start);
    QFETCH(qint64, stop);
    QFETCH(qint64, freq);
    QFETCH(qint64, milliseconds);
    QCOMPARE(ElapsedMilliseconds(start, stop, freq), milliseconds);
}

void TstCounter::systemCounter_data()
{
    QTest::addColumn<QString>("kernel");
    QTest::addColumn<qint64>("frequency");
    // clang-format off
    QTest::newRow("Linux: CLOCK_MONOTONIC counts nanoseconds") << "linux" << qint64(1'000'000'000);
    // Windows 10 and later, and wine, give every program the 10 MHz counter.
    QTest::newRow("Windows: QueryPerformanceFrequency is 10 MHz") << "winnt" << qint64(10'000'000);
    // clang-format on
}

void TstCounter::systemCounter()
{
    QFETCH(QString, kernel);
    QFETCH(qint64, frequency);
    // The expected frequency belongs to one kernel, so a row for another is skipped.
    if (QSysInfo::kernelType() != kernel)
        QSKIP("another platform's counter");
    const TCounter &counter = PerformanceCounter();
    QCOMPARE(counter.Frequency(), frequency);
    const std::int64_t start = counter.Reading();
    QTest::qSleep(20);
    const std::int64_t stop = counter.Reading();
    // There is no upper limit, as a busy machine may sleep much longer than 20 ms.
    QVERIFY(ElapsedMilliseconds(start, stop, counter.Frequency()) >= 20);
}

void TstCounter::replaceableInTests()
{
    const std::int64_t systemFrequency = PerformanceCounter().Frequency();
    TFixedCounter fixed;
    SetPerformanceCounter(&fixed);
    QCOMPARE(PerformanceCounter().Frequency(), std::int64_t(0));
    QCOMPARE(PerformanceCounter().Reading(), std::int64_t(42));
    // Null brings back the system counter, told by the frequency read before the swap.
    SetPerformanceCounter(nullptr);
    QCOMPARE(PerformanceCounter().Frequency(), systemFrequency);
}

QTEST_APPLESS_MAIN(TstCounter)
#include "tst_counter.moc"
