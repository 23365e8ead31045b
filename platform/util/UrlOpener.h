#pragma once

class QString;

// Opens a web address in the user's browser. The outcome is not reported.
void OpenUrl(const QString &address);
