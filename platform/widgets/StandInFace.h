#pragma once

#include <QFont>

// The face that stands in for the form's design face (see Form.cpp), as each
// platform provides it.

// Makes the stand-in face available to the toolkit; call it once the
// application object exists. Linux: the system's fonts hold it already.
// Windows: registers the regular and bold faces shipped in the folder "fonts"
// beside the program, since a stock Windows has neither.
void RegisterStandInFace();

// How the stand-in's glyphs are hinted. Linux: the system's default. Windows:
// vertically only, whose widths match Linux's where full hinting widens them.
QFont::HintingPreference StandInHinting();
