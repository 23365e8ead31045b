/*
 * Passes the text to the shared modal box without an icon.
 */
#include "MessageBox.h"

#include "ModalBox.h"

void ShowMessage(const QString &text)
{
    ShowModalBox(QMessageBox::NoIcon, text);
}
