#pragma once

class QString;
class QWidget;

// Opens a web address in the user's browser, on behalf of owner.
// The outcome is not reported.
void OpenUrl(QWidget *owner, const QString &address);
