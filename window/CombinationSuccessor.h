#pragma once

#include <cstdint>
#include <vector>

// The lexicographically next R-combination of 1..N, in place. Never called on
// the last one, so the search for a position below its largest value
// (N - R + i + 1) needs no lower bound. At most about R steps.
inline void AdvanceCombination(std::vector<std::int32_t> &selection, std::int32_t n, std::int32_t r)
{
    std::int32_t i = r - 1;
    while (selection[i] >= n - r + i + 1)
        --i;
    ++selection[i];
    for (std::int32_t j = i + 1; j < r; ++j)
        selection[j] = selection[j - 1] + 1;
}
