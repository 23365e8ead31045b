#pragma once

#include <cstdint>
#include <vector>

// The generators with no window around them: every selection of R things
// from 1..N in lexicographic order.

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
