#pragma once

#include <QString>

#include <cstdint>

// The message for an engine whose own count differs from the number of
// selections it delivered, compared in all 64 bits; empty when they agree.
QString CountErrorText(std::int64_t engineCount, std::int32_t produced);
