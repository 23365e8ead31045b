#pragma once

// Ends the program with exit status 2 and one line of advice on standard
// error when there is no window system to show the window on: no explicit
// QT_QPA_PLATFORM, no Wayland compositor at WAYLAND_DISPLAY, and no X
// server at DISPLAY. The toolkit would abort there with advice that does not
// help. Call before the application object is made.
void ExitIfNoDisplay();
