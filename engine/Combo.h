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

// The count invariant: after Setup, the next-selection operation of the
// set-up kind answers true exactly Count times before its first false (for
// N <= 20, and beyond wherever Count is not saturated). A fresh instance
// counts 0, so both operations answer false at once. After a false answer
// every call of either operation answers false and changes nothing, until the
// next Setup.
// Mixing the two operations after one Setup is safe but follows no order:
// each call goes on from whatever positions 1..R hold, writes only there and
// no value above N, and Count need not match.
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
    // and leaves positions 1..R of Selected and Tries at 0. R = 0: one empty
    // selection (true), then false. Cost per call O(N * R^2) at worst: a
    // visited position tries at most N values against at most R held ones,
    // and Tries marks an exhausted position without trying its remaining
    // values.
    bool NextPermutation();

    // After Setup: turns Selected[1..R] into the lexicographically next
    // R-combination of 1..N and answers true; after the last one answers false
    // and leaves positions 1..R holding N. R = 0: one empty selection (true),
    // then false. Tries is neither read nor written. Cost per call O(R).
    bool NextCombination();

    // Count as the last Setup computed it; 0 on a fresh instance.
    std::int64_t GetCount() const { return Count; }

private:
    // The calls that move no position: R = 0's one empty selection, and every
    // call once the enumeration is over. Either way the enumeration ends.
    bool EndOrGiveEmptySelection();

    // Set by Setup, cleared by the first false. The arrays cannot tell: with
    // R = 1 a primed and an exhausted permutation both read 0.
    bool Enumerating = false;
};

// The one instance, constant-initialised before main and never freed.
extern TComboSet ComboSet;
