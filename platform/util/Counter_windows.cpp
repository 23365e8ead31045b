#include "Counter.h"

#include <windows.h>

// The system's performance counter; both calls succeed on every Windows since XP.
std::int64_t TCounter::Frequency() const
{
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

std::int64_t TCounter::Reading() const
{
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}
