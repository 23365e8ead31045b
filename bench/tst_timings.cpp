/*
 * Runs a one-iteration benchmark through TTimingCollector for each way a run can end, and checks
 * whether the collector reports a failure and whether it holds a time for the run. Skipping with a
 * message is detected at compile time, so the test builds against library versions with and
 * without it, and that row is skipped where it is lacking.
 */
#include "Timings.h"

#include <QTest>

namespace {
enum class TEnding { Completes, Error, Message };

// Google Benchmark 1.8 added skipping with a message, which is no failure.
template <typename TState>
constexpr bool CanSkipWithMessage = requires(TState &state)
{
    state.SkipWithMessage("skipped");
};

template <typename TState>
void SkipWithMessage(TState &state)
{
    // The discarded branch goes uncompiled only because the call depends on TState; in a plain
    // function it would have to compile even without the member.
    if constexpr (CanSkipWithMessage<TState>)
        state.SkipWithMessage("skipped");
}
}  // namespace

Q_DECLARE_METATYPE(TEnding)

class TstTimings : public QObject {
    Q_OBJECT

private slots:
    void runEnding_data();
    void runEnding();
};

void TstTimings::runEnding_data()
{
    QTest::addColumn<TEnding>("ending");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<bool>("timed");
    // clang-format off
    QTest::newRow("a run that completes is timed and fails nothing") << TEnding::Completes << false << true;
    QTest::newRow("a run that ends with an error fails, untimed") << TEnding::Error << true << false;
    QTest::newRow("a run skipped with a message fails nothing, untimed") << TEnding::Message << false << false;
    // clang-format on
}

void TstTimings::runEnding()
{
    QFETCH(TEnding, ending);
    QFETCH(bool, failed);
    QFETCH(bool, timed);
    if (ending == TEnding::Message && !CanSkipWithMessage<benchmark::State>)
        QSKIP("Google Benchmark 1.7 cannot skip with a message");
    // The registry is global to the process, so without this the benchmarks of earlier rows would
    // run again under the same name.
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("run", [ending](benchmark::State &state) {
        for (auto _ : state) {
        }
        if (ending == TEnding::Error)
            state.SkipWithError("a wrong count");
        else if (ending == TEnding::Message)
            SkipWithMessage(state);
    })->Iterations(1);
    TTimingCollector timings;
    benchmark::RunSpecifiedBenchmarks(&timings);
    QCOMPARE(timings.AnyFailed(), failed);
    // The library appends the fixed iteration count to the registered name, so "run" alone would
    // not match.
    QCOMPARE(timings.Seconds("run/iterations:1").has_value(), timed);
}

QTEST_APPLESS_MAIN(TstTimings)
#include "tst_timings.moc"
