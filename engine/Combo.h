#pragma once

// Unit Combo: a reusable engine that lists the R-permutations or
// R-combinations of 1..N in lexicographic order, one call at a time.

#include <cstdint>

constexpr int MaxThings = 100;  // capacity of the position arrays, largest N

// Decides only how Setup computes Count; which selections come out depends on
// the next-selection operation called.
enum TComboKind : std::uint8_t { Combinations = 0, Permutations = 1 };

// n! in signed 64-bit; exact for n <= 20. See Combo.cpp for n > 20.
std::int64_t Factorial(std::uint16_t n);

class TComboSet {
public:
    std::uint16_t N = 0;
    std::uint16_t R = 0;
    std::int64_t Count = 0;
    TComboKind Kind = Combinations;
    // Indexed by position 1..MaxThings; index 0 is never used.
    std::uint8_t Tries[MaxThings + 1] = {};
    std::uint8_t Selected[MaxThings + 1] = {};

    void Setup(std::uint16_t R, std::uint16_t N, TComboKind Kind);
    bool NextPermutation();
    bool NextCombination();
    std::int64_t GetCount() const { return Count; }

private:
    bool EmptySelectionGiven = false;  // for R = 0: one empty selection, then false
};

// The one instance, constant-initialised before main and never freed.
extern TComboSet ComboSet;
