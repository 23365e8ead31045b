#pragma once

#include <cstdint>

// The generators with no window around them: every selection of R things
// from 1..N in lexicographic order, counted. Each returns the number of
// selections produced, the first one included.

// The window's own successors, repeated Total - 1 times from 1, 2, ..., R.
std::int64_t BuiltInPermutations(std::int32_t n, std::int32_t r);
std::int64_t BuiltInCombinations(std::int32_t n, std::int32_t r);

// The engine instance: Setup, then the advancing operation until false,
// each selection copied out as the window's engine runs do.
std::int64_t EnginePermutations(std::int32_t n, std::int32_t r);
std::int64_t EngineCombinations(std::int32_t n, std::int32_t r);
