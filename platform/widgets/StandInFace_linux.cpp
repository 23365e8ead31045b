/*
 * Registers nothing and leaves hinting to the toolkit's default preference.
 */
#include "StandInFace.h"

void RegisterStandInFace() {}

QFont::HintingPreference StandInHinting()
{
    return QFont::PreferDefaultHinting;
}
