#pragma once

// Ends the program with exit status 2 and one line of advice on standard
// error when the toolkit would find no window system to show the window on,
// where it would abort with advice that does not help. An explicit
// QT_QPA_PLATFORM is left to the toolkit. Where only a Wayland compositor can
// be reached and the toolkit would try X first, sets QT_QPA_PLATFORM=wayland.
// Call before the application object is made.
void ExitIfNoDisplay();
