#pragma once

#include <cstdint>
#include <vector>

// The generators with no window around them: every selection of R things
// from 1..N in lexicographic order.

// N * (N - 1) * ... * (N - R + 1): the number of R-permutations, in 64 bits
// since the combinations are also run at N = 20, past the window's 32-bit Total.
constexpr std::int64_t PermutationCount(std::int32_t n, std::int32_t r)
{
    std::int64_t total = 1;
    for (std::int32_t i = 1; i <= r; ++i)
        total *= n - i + 1;
    return total;
}

// What a loop produced: the number of selections, the first one included,
// and the last selection, which shows a successor that drifted.
struct TBareRun {
    std::int64_t Produced = 0;
    std::vector<std::int32_t> Last;
};

// The window's own successors, repeated Total - 1 times from 1, 2, ..., R.
TBareRun BuiltInPermutations(std::int32_t n, std::int32_t r);
TBareRun BuiltInCombinations(std::int32_t n, std::int32_t r);

// The engine instance: Setup, then the advancing operation until false,
// each selection copied out as the window's engine runs do.
TBareRun EnginePermutations(std::int32_t n, std::int32_t r);
TBareRun EngineCombinations(std::int32_t n, std::int32_t r);
