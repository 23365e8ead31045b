/*
 * Does nothing, so the call in TApplication's constructor changes no style here.
 */
#include "FormStyle.h"

void KeepFormStyle() {}
