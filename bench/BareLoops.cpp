#include "BareLoops.h"

#include "CombinationSuccessor.h"
#include "Combo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

std::vector<std::int32_t> FirstSelection(std::int32_t r)
{
    std::vector<std::int32_t> selection(static_cast<std::size_t>(r));
    std::iota(selection.begin(), selection.end(), 1);
    return selection;
}

// N * (N - 1) * ... * (N - R + 1): the number of R-permutations, in 64 bits
// since the combinations are also run at N = 20, past the window's 32-bit Total.
std::int64_t PermutationCount(std::int32_t n, std::int32_t r)
{
    std::int64_t total = 1;
    for (std::int32_t i = 1; i <= r; ++i)
        total *= n - i + 1;
    return total;
}

// The selection is only ever written, so without this the optimiser could drop the work.
void KeepResult(std::vector<std::int32_t> &selection)
{
    benchmark::DoNotOptimize(selection.data());
    benchmark::ClobberMemory();
}

template <bool (TComboSet::*Advance)()>
std::int64_t EngineRun(std::int32_t n, std::int32_t r, TComboKind kind)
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
    return produced;
}

}  // namespace

std::int64_t BuiltInPermutations(std::int32_t n, std::int32_t r)
{
    std::vector<std::int32_t> selection = FirstSelection(r);
    // The smallest value above position p's, at most N, that no position
    // left of p holds; every candidate rescans those positions.
    const auto nextFreeValue = [n, &selection](std::int32_t p, std::int32_t &value) {
        if (selection[p] >= n)
            return false;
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
        std::int32_t i = r - 1;
        while (i >= 0 && !nextFreeValue(i, value))
            --i;
        selection[i] = value;
        for (std::int32_t j = i + 1; j < r; ++j) {
            selection[j] = 0;
            nextFreeValue(j, value);
            selection[j] = value;
        }
        ++produced;
    }
    KeepResult(selection);
    return produced;
}

std::int64_t BuiltInCombinations(std::int32_t n, std::int32_t r)
{
    std::vector<std::int32_t> selection = FirstSelection(r);
    std::int64_t total = PermutationCount(n, r);
    for (std::int32_t d = 2; d <= r; ++d)
        total /= d;

    std::int64_t produced = 1;
    for (std::int64_t step = 1; step < total; ++step) {
        AdvanceCombination(selection, n, r);
        ++produced;
    }
    KeepResult(selection);
    return produced;
}

std::int64_t EnginePermutations(std::int32_t n, std::int32_t r)
{
    return EngineRun<&TComboSet::NextPermutation>(n, r, Permutations);
}

std::int64_t EngineCombinations(std::int32_t n, std::int32_t r)
{
    return EngineRun<&TComboSet::NextCombination>(n, r, Combinations);
}
