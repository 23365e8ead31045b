/*
 * Runs each generator from its first selection to its last with no window, so that its cost can be
 * timed alone. The built-in loops start at 1, 2, ..., R and step total - 1 times; the engine loops
 * set up the shared ComboSet and advance it until it answers false. Both fill a vector and return
 * it with the number of selections produced.
 */
#include "BareLoops.h"

#include "CombinationSuccessor.h"
#include "Combo.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <utility>
#include <vector>

namespace {

std::vector<std::int32_t> FirstSelection(std::int32_t r)
{
    std::vector<std::int32_t> selection(static_cast<std::size_t>(r));
    std::iota(selection.begin(), selection.end(), 1);
    return selection;
}

// The selection is only ever written, so without this the optimiser could drop the work.
void KeepResult(std::vector<std::int32_t> &selection)
{
    benchmark::DoNotOptimize(selection.data());
    benchmark::ClobberMemory();
}

// Needs r <= n <= MaxThings: Setup lowers larger values, but the copy below still reads r entries.
template <bool (TComboSet::*Advance)()>
TBareRun EngineRun(std::int32_t n, std::int32_t r, TComboKind kind)
{
    std::vector<std::int32_t> selection(static_cast<std::size_t>(r));
    std::int64_t produced = 0;
    ComboSet.Setup(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(n), kind);
    while ((ComboSet.*Advance)()) {
        for (std::int32_t k = 0; k < r; ++k)
            selection[k] = ComboSet.Selected[k + 1];
        ++produced;
    }
    KeepResult(selection);
    return {produced, std::move(selection)};
}

}  // namespace

// A copy of the window's permutation handler, kept on purpose: its
// NextFreeValue stays local to the handler, so the bare loop cannot call it.
// Keep the two in the same shape; the last-selection check shows drift.
TBareRun BuiltInPermutations(std::int32_t n, std::int32_t r)
{
    std::vector<std::int32_t> selection = FirstSelection(r);
    const auto NextFreeValue = [n, &selection](std::int32_t p, std::int32_t &value) {
        if (selection[p] >= n)
            return false;
        // With n = 5 and 2, 4, 3 held, position 2 tries 4, finds it to the left, and takes 5.
        std::int32_t candidate = selection[p];
        bool found = false;
        while (!found && candidate < n) {
            ++candidate;
            found = true;
            for (std::int32_t left = 0; left < p; ++left) {
                if (selection[left] == candidate) {
                    found = false;
                    break;
                }
            }
        }
        if (found)
            value = candidate;
        return found;
    };

    const std::int64_t total = PermutationCount(n, r);
    std::int64_t produced = 1;
    std::int32_t value = 0;
    for (std::int64_t step = 1; step < total; ++step) {
        // Finds the rightmost position that can still grow. For 1, 3, 2 with n = 3 that is the
        // first, which becomes 2.
        std::int32_t i = r - 1;
        while (i >= 0) {
            if (NextFreeValue(i, value)) {
                selection[i] = value;
                break;
            }
            --i;
        }
        for (std::int32_t j = i + 1; j < r; ++j) {
            // Zero makes the search begin at 1, so the tail gets the smallest free values: 2, 3, 2
            // becomes 2, 1, 3.
            selection[j] = 0;
            NextFreeValue(j, value);
            selection[j] = value;
        }
        ++produced;
    }
    KeepResult(selection);
    return {produced, std::move(selection)};
}

TBareRun BuiltInCombinations(std::int32_t n, std::int32_t r)
{
    std::vector<std::int32_t> selection = FirstSelection(r);
    std::int64_t total = PermutationCount(n, r);
    // Each division is exact, because d! divides a product of r >= d consecutive integers: for n =
    // 5, r = 3, 60 becomes 30, then 10.
    for (std::int32_t d = 2; d <= r; ++d)
        total /= d;

    std::int64_t produced = 1;
    for (std::int64_t step = 1; step < total; ++step) {
        AdvanceCombination(selection, n, r);
        ++produced;
    }
    KeepResult(selection);
    return {produced, std::move(selection)};
}

TBareRun EnginePermutations(std::int32_t n, std::int32_t r)
{
    return EngineRun<&TComboSet::NextPermutation>(n, r, Permutations);
}

TBareRun EngineCombinations(std::int32_t n, std::int32_t r)
{
    return EngineRun<&TComboSet::NextCombination>(n, r, Combinations);
}
