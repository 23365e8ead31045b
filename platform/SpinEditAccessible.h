#pragma once

#include <QVariant>

class TSpinEdit;

// Makes the edit inside every spin edit, the control's focus target, a spin
// button to assistive technology: its value, its bounds and its text.
void InstallSpinEditAccessibility();

// The value as assistive technology reads it: the text as a number, or
// nothing when the text is no number, so that an empty box is not spoken as
// MinValue.
QVariant AccessibleValue(const TSpinEdit &spin);

// Tells assistive technology that the value changed; for every change of the text.
void NotifyValueChanged(const TSpinEdit &spin);
