#pragma once

// The reference that listings are checked against, sharing no code with the
// program: every selection by plain recursion, and the counts by the
// addition rules rather than by factorials.

#include <cstdint>
#include <functional>
#include <vector>

enum class TListing { Combinations, Permutations };

// The largest N the counts are kept for.
constexpr int ReferenceMaxN = 100;

// C(n, r) or n!/(n - r)! for 0 <= r <= n <= ReferenceMaxN, built by
// C(n, r) = C(n-1, r-1) + C(n-1, r) and P(n, r) = P(n-1, r) + r * P(n-1, r-1),
// saturating at the int64 maximum. Throws std::out_of_range beyond that.
std::int64_t ReferenceCount(TListing listing, int n, int r);

// One selection, position 1 first.
using TSelection = std::vector<int>;

// Hands every R-combination or R-permutation of 1..N to visit in
// lexicographic order, until visit answers false. R = 0: one empty selection.
void ForEachReferenceSelection(TListing listing, int n, int r,
                               const std::function<bool(const TSelection &)> &visit);
