#include "Timings.h"

#include <algorithm>
#include <string_view>

namespace {
constexpr std::string_view ManualTimeSuffix = "/manual_time";

// How a run ended: skipped (it has no figures) and, among those, failed.
struct TRunEnd {
    bool Skipped;
    bool Failed;
};

// Google Benchmark 1.8 replaced Run::error_occurred with Run::skipped, an enum
// in which only SkippedWithError is a failure. 1.7 has no version macro, so
// the member tells them apart.
template <typename TRun>
TRunEnd EndOf(const TRun &run)
{
    if constexpr (requires { run.skipped; }) {
        using TSkipped = decltype(run.skipped);
        return {run.skipped != TSkipped::NotSkipped, run.skipped == TSkipped::SkippedWithError};
    } else {
        return {run.error_occurred, run.error_occurred};
    }
}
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
        const TRunEnd end = EndOf(run);
        Failed = Failed || end.Failed;
        if (run.run_type != Run::RT_Iteration || end.Skipped || run.iterations == 0)
            continue;
        // Known by the name it was registered under, without the suffix manual timing adds.
        std::string name = run.benchmark_name();
        if (name.ends_with(ManualTimeSuffix))
            name.resize(name.size() - ManualTimeSuffix.size());
        KeepSmaller(BestSeconds, name, run.real_accumulated_time / double(run.iterations));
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
