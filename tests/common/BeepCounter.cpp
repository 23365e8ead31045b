/*
 * The capture-free lambda can reach only a file-wide count, which each new counter sets back to
 * zero.
 */
#include "BeepCounter.h"

#include "Beep.h"

namespace {

int Beeps = 0;

}  // namespace

TBeepCounter::TBeepCounter()
{
    Beeps = 0;
    SetBeepFunction([] { ++Beeps; });
}

TBeepCounter::~TBeepCounter()
{
    SetBeepFunction(nullptr);
}

int TBeepCounter::Count() const
{
    return Beeps;
}
