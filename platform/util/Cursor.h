#pragma once

enum TCursor { crDefault, crHourGlass };

// Sets the cursor shown over all of the program's windows, at once.
void SetScreenCursor(TCursor cursor);
TCursor ScreenCursor();
