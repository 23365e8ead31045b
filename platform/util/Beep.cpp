/*
 * Calls the replacement function when one is set, otherwise the toolkit's beep.
 */
#include "Beep.h"

#include <QApplication>

namespace {
TBeepFunction Beep = nullptr;
}

void SystemBeep()
{
    if (Beep)
        Beep();
    else
        QApplication::beep();
}

void SetBeepFunction(TBeepFunction beep)
{
    Beep = beep;
}
