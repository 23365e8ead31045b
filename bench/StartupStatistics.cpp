/*
 * Turns paired timings into a ratio of medians with a bootstrap interval and a verdict, and
 * shuffles the starting orders. Compare relies on both lists holding one entry per round at the
 * same index, and on at least one round. Each random generator is local and seeded, so no state
 * passes between calls.
 */
#include "StartupStatistics.h"

#include <algorithm>
#include <numeric>
#include <random>

// Takes a copy, since it sorts. The list must not be empty. For 1, 2, 3, 10 the middle index is 2
// and the result (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

namespace {

// The 2.5 and 97.5 percentiles of the ratio of medians over rounds drawn
// again with replacement, both programs from the same rounds; seeded, so
// that the same timings give the same interval.
TInterval RatioInterval(const std::vector<double> &measured, const std::vector<double> &against)
{
    constexpr int Resamples = 10000;
    std::mt19937 random(1);
    std::uniform_int_distribution<std::size_t> round(0, measured.size() - 1);
    std::vector<double> ratios, a(measured.size()), b(measured.size());
    ratios.reserve(Resamples);
    for (int i = 0; i < Resamples; ++i) {
        for (std::size_t j = 0; j < measured.size(); ++j) {
            // One index serves both programs, so a slow round weighs on both medians.
            const std::size_t k = round(random);
            a[j] = measured[k];
            b[j] = against[k];
        }
        ratios.push_back(Median(a) / Median(b));
    }
    std::sort(ratios.begin(), ratios.end());
    // With 10000 sorted ratios these are the entries at 250 and 9750.
    return {ratios[std::size_t(Resamples * 0.025)], ratios[std::size_t(Resamples * 0.975)]};
}

}  // namespace

TComparison Compare(const std::vector<double> &measured, const std::vector<double> &against, double target)
{
    const TInterval interval = RatioInterval(measured, against);
    // The bounds differ at equality: for a target of 1.00, 0.97 to 1.00 is met, while 1.00 to 1.03
    // is undecided.
    const char *verdict = interval.High <= target ? "met" : interval.Low > target ? "not met" : "undecided";
    return {Median(measured) / Median(against), interval, verdict};
}

std::vector<std::vector<std::size_t>> RoundOrders(std::size_t programs, int rounds)
{
    std::mt19937 random(1);
    std::vector<std::size_t> order(programs);
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::vector<std::vector<std::size_t>> orders;
    for (int r = 0; r < rounds; ++r) {
        std::shuffle(order.begin(), order.end(), random);
        orders.push_back(order);
    }
    return orders;
}
