/*
 * Passes runs on to the console reporter while keeping the smallest time and counter values per
 * benchmark name. ReportRuns fills the two maps through KeepSmaller, so Seconds and Counter find a
 * benchmark only after it has been reported.
 */
#include "Timings.h"

#include <algorithm>
#include <string_view>

namespace {
constexpr std::string_view ManualTimeSuffix = "/manual_time";
}  // namespace

void TTimingCollector::KeepSmaller(std::map<std::string, double> &best, const std::string &key, double value)
{
    const auto [entry, added] = best.try_emplace(key, value);
    if (!added)
        entry->second = std::min(entry->second, value);
}

void TTimingCollector::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        // Noted before the skip below, which leaves errored runs out of the best figures.
        Failed = Failed || run.error_occurred;
        if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
            continue;
        // Known by the name it was registered under, without the suffix manual timing adds.
        std::string name = run.benchmark_name();
        if (name.ends_with(ManualTimeSuffix))
            name.resize(name.size() - ManualTimeSuffix.size());
        // The accumulated time covers all iterations: 3 s over 4 iterations is kept as 0.75 s.
        KeepSmaller(BestSeconds, name, run.real_accumulated_time / double(run.iterations));
        // The newline keeps the benchmark's name and the counter's apart in one key; Counter must
        // build it the same way.
        for (const auto &[counter, value] : run.counters)
            KeepSmaller(BestCounters, name + '\n' + counter, value.value);
    }
    ConsoleReporter::ReportRuns(runs);
}

std::optional<double> TTimingCollector::Seconds(const std::string &name) const
{
    const auto found = BestSeconds.find(name);
    return found == BestSeconds.end() ? std::nullopt : std::optional(found->second);
}

std::optional<double> TTimingCollector::Counter(const std::string &name, const std::string &counter) const
{
    const auto found = BestCounters.find(name + '\n' + counter);
    return found == BestCounters.end() ? std::nullopt : std::optional(found->second);
}
