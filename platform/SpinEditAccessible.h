#pragma once

// Makes the edit inside every spin edit, the control's focus target, a spin
// button to assistive technology: its value, its bounds and its text.
void InstallSpinEditAccessibility();
