#pragma once

#include <cstdint>

// A high-resolution monotonic counter. Replaceable so tests can control it.
class TCounter {
public:
    virtual ~TCounter() = default;
    virtual std::int64_t Frequency() const;  // ticks per second
    virtual std::int64_t Reading() const;    // ticks since an arbitrary origin
};

// The counter in use unless replaced: the system's monotonic clock, counting
// nanoseconds, on Linux; QueryPerformanceCounter and its frequency on Windows.
TCounter &PerformanceCounter();
// Replaces the counter in use; nullptr restores the system's.
void SetPerformanceCounter(TCounter *counter);

// ((stop - start) * 1000) / freq with 64-bit wrap-around instead of overflow,
// truncated toward zero; 0 when freq is 0.
std::int64_t ElapsedMilliseconds(std::int64_t start, std::int64_t stop, std::int64_t freq);
