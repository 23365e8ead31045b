#pragma once

// Chooses the toolkit's platform before the application object is made, or
// ends the program. With an explicit QT_QPA_PLATFORM, leaves the choice to
// the toolkit.
// - Windows: its desktop, drawing text with the FreeType font engine.
// - Linux: where only a Wayland compositor can be reached and the toolkit
//   would try X first, sets QT_QPA_PLATFORM=wayland. Where the toolkit would
//   find no window system to show the window on, and would abort with advice
//   that does not help, ends the program with exit status 2 and one line of
//   advice on standard error. Otherwise leaves the choice to the toolkit.
void ChoosePlatformOrExit();
