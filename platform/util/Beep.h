#pragma once

using TBeepFunction = void (*)();

// The system's default beep, through a seam tests can replace.
void SystemBeep();
// Replaces the beep; nullptr restores the system's.
void SetBeepFunction(TBeepFunction beep);
