/*
 * Reads the monotonic clock as a single count of nanoseconds.
 */
#include "Counter.h"

#include <ctime>

namespace {
constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
}  // namespace

std::int64_t TCounter::Frequency() const
{
    return NanosecondsPerSecond;
}

std::int64_t TCounter::Reading() const
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds are widened before the multiplication, so a 32-bit time_t cannot overflow.
    return std::int64_t(now.tv_sec) * NanosecondsPerSecond + now.tv_nsec;
}
