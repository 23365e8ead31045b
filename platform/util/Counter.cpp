#include "Counter.h"

namespace {
TCounter SystemCounter;
TCounter *CounterInUse = &SystemCounter;
}  // namespace

TCounter &PerformanceCounter()
{
    return *CounterInUse;
}

void SetPerformanceCounter(TCounter *counter)
{
    CounterInUse = counter ? counter : &SystemCounter;
}

std::int64_t ElapsedMilliseconds(std::int64_t start, std::int64_t stop, std::int64_t freq)
{
    if (freq == 0)
        return 0;
    // Unsigned arithmetic wraps where the signed one would overflow; the
    // conversion back to signed is modular.
    const std::uint64_t product = (std::uint64_t(stop) - std::uint64_t(start)) * 1000u;
    if (freq == -1)  // INT64_MIN / -1 would overflow: negate modulo 2^64 instead
        return std::int64_t(0u - product);
    return std::int64_t(product) / freq;
}
