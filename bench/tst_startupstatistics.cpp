// The start-up rounds' verdict on their target, and the order of each round.
#include "StartupStatistics.h"

#include <QTest>
#include <algorithm>
#include <numeric>

using Timings = std::vector<double>;
// QTest::addColumn and QFETCH need the type known to Qt's meta-type system before a whole vector
// can be one table cell.
Q_DECLARE_METATYPE(Timings)

class TestStartupStatistics : public QObject {
    Q_OBJECT

private slots:
    void verdict_data()
    {
        QTest::addColumn<Timings>("measured");
        QTest::addColumn<Timings>("against");
        QTest::addColumn<QString>("verdict");
        // clang-format off
        QTest::newRow("every round faster: met")
            << Timings{20, 21, 19, 22, 20, 21, 20} << Timings{25, 26, 24, 27, 25, 26, 25} << "met";
        // Each round's ratio is 1.0, exactly the target given to Compare, so this row pins that
        // touching the target still counts as met.
        QTest::newRow("the same timings, the interval at the target alone: met")
            << Timings{20, 22, 21, 23, 20} << Timings{20, 22, 21, 23, 20} << "met";
        QTest::newRow("every round slower: not met")
            << Timings{30, 31, 29, 32, 30, 31, 30} << Timings{25, 26, 24, 27, 25, 26, 25} << "not met";
        // The medians' ratio is 0.98, below the target, but the rounds
        // spread far on either side of it.
        QTest::newRow("the median faster, the rounds on both sides: undecided")
            << Timings{18, 30, 19, 29, 24.5, 20, 31} << Timings{25, 19, 26, 18, 25, 30, 17} << "undecided";
        // The mirror of the row above: medians 25.5 and 25 give 1.02, over the target, while
        // single rounds run from 18/30 = 0.6 to 31/17 = 1.82.
        QTest::newRow("the median slower, the rounds on both sides: undecided")
            << Timings{26, 18, 31, 19, 25.5, 29, 20} << Timings{25, 30, 17, 31, 25, 18, 26} << "undecided";
        // clang-format on
    }
    void verdict()
    {
        QFETCH(Timings, measured);
        QFETCH(Timings, against);
        QFETCH(QString, verdict);
        const TComparison comparison = Compare(measured, against, 1.0);
        // Both bounds are inclusive, since the interval may shrink to the ratio itself, as with
        // identical timings.
        QVERIFY(comparison.Interval.Low <= comparison.Ratio && comparison.Ratio <= comparison.Interval.High);
        QCOMPARE(QString::fromLatin1(comparison.Verdict), verdict);
    }

    void eachRoundStartsEveryProgramOnce()
    {
        for (const std::vector<std::size_t> &order : RoundOrders(9, 21)) {
            // Sorted, a round must read 0 to 8, so a missing, repeated or out-of-range program
            // shows up in one comparison.
            std::vector<std::size_t> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            std::vector<std::size_t> all(9);
            std::iota(all.begin(), all.end(), std::size_t(0));
            QCOMPARE(sorted, all);
        }
    }

    void noProgramAlwaysFollowsTheSameOne()
    {
        const auto orders = RoundOrders(9, 21);
        for (std::size_t program = 0; program < 9; ++program) {
            std::vector<std::size_t> before;
            for (const std::vector<std::size_t> &order : orders) {
                const auto at = std::find(order.begin(), order.end(), program);
                // The program that opens a round has no predecessor, and stepping back from
                // begin() would be undefined.
                if (at != order.begin())
                    before.push_back(*(at - 1));
            }
            // std::unique drops only neighbouring duplicates, so equal predecessors must be
            // brought together first.
            std::sort(before.begin(), before.end());
            before.erase(std::unique(before.begin(), before.end()), before.end());
            // This also fails for a program that opens every round, since its list stays empty.
            QVERIFY2(before.size() > 1,
                     qPrintable(QStringLiteral("program %1 always follows the same one").arg(program)));
        }
    }

    void aRerunStartsThemInTheSameOrders() { QCOMPARE(RoundOrders(9, 21), RoundOrders(9, 21)); }
};

QTEST_APPLESS_MAIN(TestStartupStatistics)
#include "tst_startupstatistics.moc"
