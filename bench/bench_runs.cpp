// The runs' cost through the real window against the same generators with no
// window around them, and the built-in generators against the engine.
#include "AccessibilityListener.h"
#include "Application.h"
#include "BareLoops.h"
#include "Counter.h"
#include "Form1.h"
#include "TextQueries.h"
#include "Timings.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Set in main before the benchmarks run; the window runs dereference it without a check.
TForm1 *Form = nullptr;

// The system's counter, remembering its last two readings: a run reads it
// when its timer starts and when it stops, so these give the interval the
// window itself times and reports.
class TRecordingCounter : public TCounter {
public:
    // After readings of 100, 250 and 400, Previous is 250 and Last is 400. The fields are mutable
    // because the overridden method is const.
    std::int64_t Reading() const override
    {
        Previous = Last;
        Last = TCounter::Reading();
        return Last;
    }
    double LastIntervalSeconds() const { return double(Last - Previous) / double(Frequency()); }

private:
    mutable std::int64_t Previous = 0, Last = 0;
};
TRecordingCounter RunTimer;

using TClick = void (TForm1::*)(QObject *);
using TBareLoop = TBareRun (*)(std::int32_t, std::int32_t);

// Item indexes passed to DisplayGrp, so they must follow the order of its choices.
constexpr int AllResults = 0;
constexpr int SummaryOnly = 1;

// Kind both names the bare benchmarks and picks the expected last selection, so its spelling
// matters. Count is what a run must report or produce to pass.
struct TSize {
    const char *Kind;
    std::int32_t N, R;
    std::int64_t Count;
};
// The counts are written out as expected results: 10! = 3,628,800, 10! / (5! 5!) = 252 and 20! /
// (10! 10!) = 184,756.
constexpr TSize Permutations10 = {"permutations", 10, 10, 3'628'800};
constexpr TSize Combinations10 = {"combinations", 10, 5, 252};
constexpr TSize Combinations20 = {"combinations", 20, 10, 184'756};
// 1000 lines shown of 2520.
constexpr TSize Permutations7 = {"permutations", 7, 5, 2520};

// The last selection in lexicographic order: N, N - 1, ..., N - R + 1 for
// permutations, N - R + 1, ..., N for combinations.
std::vector<std::int32_t> LastSelection(const TSize &size)
{
    std::vector<std::int32_t> last(static_cast<std::size_t>(size.R));
    // Compares the characters; comparing the two pointers would not be reliable.
    const bool permutations = std::string_view(size.Kind) == "permutations";
    // For N = 10, R = 5, permutations end at 10, 9, 8, 7, 6 and combinations at 6, 7, 8, 9, 10.
    for (std::int32_t k = 0; k < size.R; ++k)
        last[k] = permutations ? size.N - k : size.N - size.R + 1 + k;
    return last;
}

std::string SizeName(const TSize &size)
{
    return std::to_string(size.N) + "/" + std::to_string(size.R);
}

// Registration and summary both build their names here, so that a lookup matches what was
// registered. An example is "window/permutations/summary/10/10".
std::string WindowName(const char *button, const char *mode, const TSize &size)
{
    return std::string("window/") + button + "/" + mode + "/" + SizeName(size);
}

// Unlike a window name, this one includes the kind, as in "bare/engine_combinations/10/5", because
// the generator alone does not tell which loop ran.
std::string BareName(const char *generator, const TSize &size)
{
    return std::string("bare/") + generator + "_" + size.Kind + "/" + SizeName(size);
}

// One click of a run button per iteration, with the inputs set first as a
// user would. The time is the run's own timed interval; "click_ms" is the
// whole handler, reading the inputs and writing the summary included.
// With listening on, accessibility is active with a handler taking every
// event, as when a screen reader listens.
enum class TListener { None, Listening };

void RegisterWindowRun(const char *button, TClick click, const char *mode, int displayItem, const TSize &size,
                       TListener listener = TListener::None)
{
    const auto clickPerIteration = [=](benchmark::State &state) {
        Form->NCount->setValue(size.N);
        Form->RCount->setValue(size.R);
        Form->DisplayGrp->setItemIndex(displayItem);
        // Exists only for the listening variant and ends with this function, so it does not reach
        // into the next benchmark.
        std::optional<TAccessibilityListener> events;
        if (listener == TListener::Listening)
            events.emplace();
        std::chrono::duration<double, std::milli> clicks{};
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            (Form->*click)(nullptr);
            clicks += std::chrono::steady_clock::now() - start;
            // With manual timing the library counts only what is passed here, so every iteration
            // has to set it, after the click whose two readings it uses.
            state.SetIterationTime(RunTimer.LastIntervalSeconds());
            // Comes after both times are taken, so that clearing is part of neither figure.
            if (events)
                events->Clear();
        }
        // Checks the caption left by the last click only. The '\r' ends the number: without it an
        // expected 252 would also accept 2520.
        if (!Form->CountLbl->Caption().startsWith("Count: " + QString::number(size.Count) + '\r'))
            state.SkipWithError("the run reported a wrong count");
        // Makes the reported item rate selections per second rather than clicks per second.
        state.SetItemsProcessed(state.iterations() * size.Count);
        // The total goes in and the library divides it by the iterations, so 4 clicks taking 20 ms
        // in all show as 5 ms.
        state.counters["click_ms"] = benchmark::Counter(clicks.count(), benchmark::Counter::kAvgIterations);
    };
    // Manual timing makes the library append "/manual_time" to the reported name; the collector
    // strips it, so the summary can look up the plain name.
    benchmark::RegisterBenchmark(WindowName(button, mode, size).c_str(), clickPerIteration)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
}

void RegisterBareRun(const char *generator, TBareLoop loop, const TSize &size)
{
    // Captured by value because the benchmark runs long after this call: main passes sizes that
    // live only for one turn of its loop.
    benchmark::RegisterBenchmark(BareName(generator, size).c_str(), [=](benchmark::State &state) {
        // Built ahead of the loop, so its cost is not timed.
        const std::vector<std::int32_t> last = LastSelection(size);
        for (auto _ : state) {
            const TBareRun run = loop(size.N, size.R);
            // Both checks run inside the timed loop, but compare just one number and at most R
            // values per full enumeration.
            if (run.Produced != size.Count) {
                state.SkipWithError("the loop produced a wrong count");
                // SkipWithError only marks the run as failed; the range loop has to be left
                // explicitly.
                break;
            }
            if (run.Last != last) {
                state.SkipWithError("the loop ended on a wrong selection");
                break;
            }
        }
        state.SetItemsProcessed(state.iterations() * size.Count);
    })->Unit(benchmark::kMillisecond);
}

// The window's timed interval and its whole click, each against the same
// figure of the reference (a bare loop has no click: its time serves for both).
void PrintRatio(const TTimingCollector &timings, const char *what, const std::string &measured,
                const std::string &reference, double target)
{
    // Converts click_ms to seconds, so that it can be divided by a bare loop's time, which is
    // already in seconds.
    const auto clickSeconds = [&](const std::string &name) {
        const auto click = timings.Counter(name, "click_ms");
        return click ? std::optional(*click / 1e3) : timings.Seconds(name);
    };
    const auto run = timings.Seconds(measured), base = timings.Seconds(reference);
    const auto click = clickSeconds(measured), clickBase = clickSeconds(reference);
    // Prints nothing unless all four figures exist, as when a command-line filter leaves one
    // benchmark out. A window run of 22 ms against a bare 20 ms prints 1.10x. The target is
    // printed beside the ratios and not enforced.
    if (run && base && click && clickBase)
        std::printf("  %-72s %6.2fx %7.2fx   <= %.2fx\n", what, *run / *base, *click / *clickBase, target);
}

void PrintPerSelectionTable(const TTimingCollector &timings)
{
    std::printf("\nBuilt-in versus engine per selection (ns):\n\n"
                "| selections | N | R | count | built-in | engine | engine / built-in |\n"
                "|---|---:|---:|---:|---:|---:|---:|\n");
    // These sizes have bare runs under the same names: main's loop over R covers the two with N =
    // 10, and Combinations20 is registered separately.
    for (const TSize &size : {Permutations10, Combinations10, Combinations20}) {
        const auto builtIn = timings.Seconds(BareName("builtin", size));
        const auto engine = timings.Seconds(BareName("engine", size));
        if (!builtIn || !engine)
            continue;
        // Turns seconds for a whole enumeration into nanoseconds for one selection: 2.52
        // microseconds over 252 selections is 10 ns.
        const double perSelection = 1e9 / double(size.Count);
        std::printf("| %s | %d | %d | %lld | %.1f | %.1f | %.2f |\n", size.Kind, size.N, size.R,
                    static_cast<long long>(size.Count), *builtIn * perSelection, *engine * perSelection,
                    *engine / *builtIn);
    }
}

// Each name has to match a registration in main, including the mode and the size; a mismatch drops
// the row without a message.
void PrintSummary(const TTimingCollector &timings)
{
    std::printf("\nRatios of best times %-56s %7s %8s   %s\n", "", "timed", "click", "target");
    PrintRatio(timings, "Permutations, summary only, N = R = 10: window / bare loop",
               WindowName("permutations", "summary", Permutations10), BareName("builtin", Permutations10),
               1.10);
    PrintRatio(timings, "Permutations, N = R = 10: all results / summary only",
               WindowName("permutations", "all_results", Permutations10),
               WindowName("permutations", "summary", Permutations10), 1.5);
    PrintRatio(timings, "Permutations, N = 7, R = 5, all results: screen reader listening / none",
               WindowName("permutations", "all_results_listening", Permutations7),
               WindowName("permutations", "all_results", Permutations7), 1.2);
    PrintRatio(timings, "Permutations (Test Combo Unit), summary only, N = R = 10: window / bare",
               WindowName("engine_permutations", "summary", Permutations10),
               BareName("engine", Permutations10), 1.10);
    PrintRatio(timings, "Combinations (Test Combo Unit), summary only, N = 10, R = 5: window / bare",
               WindowName("engine_combinations", "summary", Combinations10),
               BareName("engine", Combinations10), 1.10);
    PrintPerSelectionTable(timings);
}

}  // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application object, so the window is the program's.
    TApplication app(argc, argv);
    TForm1 form;
    form.show();
    QApplication::processEvents();
    Form = &form;
    SetPerformanceCounter(&RunTimer);

    RegisterWindowRun("permutations", &TForm1::ComputePBtnClick, "summary", SummaryOnly, Permutations10);
    RegisterWindowRun("permutations", &TForm1::ComputePBtnClick, "all_results", AllResults, Permutations10);
    RegisterWindowRun("permutations", &TForm1::ComputePBtnClick, "all_results", AllResults, Permutations7);
    RegisterWindowRun("permutations", &TForm1::ComputePBtnClick, "all_results_listening", AllResults,
                      Permutations7, TListener::Listening);
    RegisterWindowRun("engine_permutations", &TForm1::TestComboPermutesBtnClick, "summary", SummaryOnly,
                      Permutations10);
    RegisterWindowRun("engine_combinations", &TForm1::TestComboCombosBtnClick, "summary", SummaryOnly,
                      Combinations10);
    // Every R for N = 10, both generators: the cost per selection against R.
    for (std::int32_t r = 1; r <= 10; ++r) {
        const TSize permutations = {"permutations", 10, r, PermutationCount(10, r)};
        const TSize combinations = {"combinations", 10, r, PermutationCount(10, r) / PermutationCount(r, r)};
        RegisterBareRun("builtin", BuiltInPermutations, permutations);
        RegisterBareRun("engine", EnginePermutations, permutations);
        RegisterBareRun("builtin", BuiltInCombinations, combinations);
        RegisterBareRun("engine", EngineCombinations, combinations);
    }
    RegisterBareRun("builtin", BuiltInCombinations, Combinations20);
    RegisterBareRun("engine", EngineCombinations, Combinations20);
    // Last: a paste leaves Results longer than any run does.
    RegisterTextQueries(form);

    TTimingCollector timings;
    benchmark::RunSpecifiedBenchmarks(&timings);
    PrintSummary(timings);
    benchmark::Shutdown();
    return timings.AnyFailed() ? 1 : 0;
}
