#pragma once

// Replacing the text of a line edit as a user does: a click into it, Ctrl+A
// and Backspace, then keys or the clipboard.

class QLineEdit;
class QString;

// Types the keys one at a time; the edit drops those it refuses. ASCII only.
void TypeOver(QLineEdit *edit, const QString &keys);

// Puts the text on the clipboard and pastes it with Ctrl+V.
void PasteOver(QLineEdit *edit, const QString &text);

// The same paste over whatever the edit has selected, without emptying it.
void Paste(QLineEdit *edit, const QString &text);
