#pragma once

#include <QMessageBox>
#include <QString>

// A modal box captioned with the application's title, with one "OK" button
// (default and escape button) and the text as plain text, each carriage
// return (code 13) starting a new line; centred on the primary screen.
// Returns when the box is closed.
void ShowModalBox(QMessageBox::Icon icon, const QString &text);
