/*
 * Works through simulated mouse and key events rather than setText, so that the edit's validator
 * and signals act as in real use. PasteOver empties the edit and then goes through Paste.
 */
#include "UserInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

namespace {

void EmptyByKeys(QLineEdit *edit)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
}

}  // namespace

void TypeOver(QLineEdit *edit, const QString &keys)
{
    EmptyByKeys(edit);
    QTest::keyClicks(edit, keys);
}

void PasteOver(QLineEdit *edit, const QString &text)
{
    EmptyByKeys(edit);
    Paste(edit, text);
}

void Paste(QLineEdit *edit, const QString &text)
{
    // The text stays on the clipboard afterwards.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}
