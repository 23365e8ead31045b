#pragma once
// What the start-up rounds make of their timings: medians, the ratio of one
// program's to another's with its interval and verdict on a target, and
// the order of the programs in each round.
#include <cstddef>
#include <vector>

struct TInterval {
    double Low, High;
};

struct TComparison {
    double Ratio;         // of the medians
    TInterval Interval;   // 95 %, bootstrapped over the rounds
    const char *Verdict;  // "met", "not met" or "undecided"
};

double Median(std::vector<double> values);

// The measured program's timings against the other's, from the same rounds,
// on the target "at most <target> times the other's": met where the whole
// interval is at most the target, not met where it is all above it,
// undecided where it holds the target.
TComparison Compare(const std::vector<double> &measured, const std::vector<double> &against, double target);

// The order in which each round starts the programs, by index: shuffled
// afresh each round, so that no program always follows the same one, from
// a fixed seed, so that a rerun starts them in the same orders.
std::vector<std::vector<std::size_t>> RoundOrders(std::size_t programs, int rounds);
