#pragma once

#include <cstdio>
#include <cstdlib>

// A broken property is a finding: report it and abort, so libFuzzer keeps the input.
inline void Check(bool holds, const char *property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}
