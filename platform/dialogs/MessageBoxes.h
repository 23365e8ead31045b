#pragma once

#include <QMessageBox>
#include <QString>

// Every box below is modal, captioned with the application's title, with one
// "OK" button (default and escape button) and the text as plain text, each
// carriage return (code 13) starting a new line, wrapped to half the screen's
// width and centred on the primary screen. Each returns when its box is closed.

// A box with no icon.
void ShowMessage(const QString &text);

// A box with the error icon, for an error's message.
void ShowErrorBox(const QString &message);

// A box with the given icon.
void ShowModalBox(QMessageBox::Icon icon, const QString &text);
