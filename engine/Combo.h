#pragma once

// Unit Combo: a reusable engine that lists the R-permutations or
// R-combinations of 1..N in lexicographic order, one call at a time.

#include <cstdint>

constexpr int MaxThings = 100;  // capacity of the position arrays, largest N

// Decides only how Setup computes Count; which selections come out depends on
// the next-selection operation called.
enum TComboKind : std::uint8_t { Combinations = 0, Permutations = 1 };

// n! as the plain product 2 * 3 * ... * n; exact for n <= 20, and 1 for n = 0
// and n = 1. From 21! on the value no longer fits, so the result saturates at
// INT64_MAX for every n > 20. At most 19 multiplications.
std::int64_t Factorial(std::uint16_t n);

class TComboSet {
public:
    // Read these; only the operations below write them.
    std::uint16_t N = 0;
    std::uint16_t R = 0;
    std::int64_t Count = 0;
    TComboKind Kind = Combinations;
    // Indexed by position 1..MaxThings; index 0 is never used.
    // Tries[p]: values NextPermutation has placed at p since Setup or since p
    // was last cleared.
    std::uint8_t Tries[MaxThings + 1] = {};
    std::uint8_t Selected[MaxThings + 1] = {};

    // Takes any arguments. Stores n lowered to MaxThings, then r lowered to
    // that N, and kind; primes positions 1..R so that the next call of either
    // next-selection operation yields 1, 2, ..., R (entries above R are left
    // as they were). May be called in any state; it restarts the enumeration.
    // Count: N!/(N-R)! for permutations, N!/((N-R)! R!) for combinations
    // (any kind but Combinations counts permutations). For N <= 20 it comes
    // from Factorial, the division by R! in long double, and is exact. For
    // N > 20 it is the exact count when that fits in int64 and INT64_MAX when
    // it does not. R = 0 counts 1. Cost O(R).
    void Setup(std::uint16_t r, std::uint16_t n, TComboKind kind);

    // After Setup: turns Selected[1..R] into the lexicographically next
    // R-permutation of 1..N and answers true; after the last one answers false
    // and leaves positions 1..R of Selected and Tries at 0. Called again after
    // false without a Setup it answers something of no meaning, staying within
    // positions 1..R and values 0..N. R = 0: one empty selection (true), then
    // false. Cost per call O(N * R^2) at worst: a visited position tries at
    // most N values against at most R held ones, and Tries marks an exhausted
    // position without trying its remaining values.
    bool NextPermutation();

    // After Setup: turns Selected[1..R] into the lexicographically next
    // R-combination of 1..N and answers true; after the last one answers false
    // and leaves positions 1..R holding N, and every further call answers
    // false and changes nothing. R = 0: one empty selection (true), then
    // false. Tries is neither read nor written. From any other state (e.g.
    // after NextPermutation) it stays within positions 1..R and writes no value
    // above N. Cost per call O(R).
    bool NextCombination();

    std::int64_t GetCount() const { return Count; }

private:
    // For R = 0: answers true once after Setup (or on a fresh instance), then false.
    bool GiveEmptySelectionOnce();

    bool EmptySelectionGiven = false;
};

// The one instance, constant-initialised before main and never freed.
extern TComboSet ComboSet;
