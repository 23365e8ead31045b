/*
 * Compares two selection counts and words any mismatch.
 */
#include "CountCheck.h"

QString CountErrorText(std::int64_t engineCount, std::int32_t produced)
{
    if (engineCount == std::int64_t{produced})
        return {};
    // Names only the engine's count; EngineRun's summary already shows produced.
    return "Count error: " + QString::number(engineCount);
}
