#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

// The console output as usual, each benchmark's best figures (over
// repetitions) kept for the summary printed at the end, and whether any failed.
class TTimingCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override;

    // Seconds per iteration, if the benchmark ran.
    std::optional<double> Seconds(const std::string &name) const;
    // A counter's smallest value, if the benchmark ran and has it.
    std::optional<double> Counter(const std::string &name, const std::string &counter) const;
    // Whether a benchmark stopped with an error, such as a wrong count.
    bool AnyFailed() const { return Failed; }

private:
    static void KeepSmaller(std::map<std::string, double> &best, const std::string &key, double value);
    std::map<std::string, double> BestSeconds;
    std::map<std::string, double> BestCounters;  // keyed by name and counter
    bool Failed = false;
};
