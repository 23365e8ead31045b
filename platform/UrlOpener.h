#pragma once

class QWidget;

// Opens a fixed web address in the user's browser, on behalf of owner.
// The outcome is not reported.
void OpenUrl(QWidget *owner, const char *address);
