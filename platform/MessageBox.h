#pragma once

#include <QString>

// Shows text modally under the application's title with one "OK" button
// (default and cancel), no icon, each carriage return starting a new line,
// wrapped to half the screen's width and centred on the screen.
void ShowMessage(const QString &text);
