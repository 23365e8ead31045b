/*
 * Presses a shown TButton with synthetic mouse and key events and counts the OnClick signals that
 * come out. The presses are functions stored in data rows, so the click test and the handler error
 * test run over the same four. Each test builds its own window and waits until it is active before
 * moving the focus, since the key presses depend on where the focus is.
 */
#include "Application.h"
#include "Button.h"
#include "ModalBoxCloser.h"

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using TPress = std::function<void(TButton &)>;
// QTest keeps row values in QVariant, so the function type has to be a registered metatype for
// addColumn and QFETCH to take it.
Q_DECLARE_METATYPE(TPress)

class TstButton : public QObject {
    Q_OBJECT

private slots:
    void clickedOnce_data();
    void clickedOnce();
    void enterElsewhereInADialogDoesNotClick();
    void handlerErrorStopsAtTheButton_data();
    void handlerErrorStopsAtTheButton();
};

void TstButton::clickedOnce_data()
{
    QTest::addColumn<TPress>("press");
    QTest::newRow("mouse") << TPress([](TButton &b) { QTest::mouseClick(&b, Qt::LeftButton); });
    QTest::newRow("Space") << TPress([](TButton &b) { QTest::keyClick(&b, Qt::Key_Space); });
    QTest::newRow("Return") << TPress([](TButton &b) { QTest::keyClick(&b, Qt::Key_Return); });
    QTest::newRow("keypad Enter") << TPress(
        [](TButton &b) { QTest::keyClick(&b, Qt::Key_Enter, Qt::KeypadModifier); });
}

void TstButton::clickedOnce()
{
    QFETCH(TPress, press);
    QWidget window;
    auto *button = new TButton(&window);
    button->setText(QStringLiteral("Combinations"));
    QSignalSpy clicks(button, &TButton::OnClick);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    press(*button);
    QCOMPARE(clicks.size(), 1);
    // The signal's first argument is the button that was pressed, passed as a plain QObject
    // pointer.
    QCOMPARE(clicks.front().front().value<QObject *>(), button);
}

// A focused line edit's Enter must not reach a button that only once had the focus.
void TstButton::enterElsewhereInADialogDoesNotClick()
{
    QDialog dialog;
    auto *button = new TButton(&dialog);
    auto *edit = new QLineEdit(&dialog);
    edit->move(0, 40);
    QSignalSpy clicks(button, &TButton::OnClick);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    button->setFocus();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(clicks.size(), 0);
    QVERIFY(dialog.isVisible());
}

void TstButton::handlerErrorStopsAtTheButton_data()
{
    clickedOnce_data();
}

// The error is shown and goes no further: this test's application object is
// Qt's own, which would not survive an exception reaching the widget code.
void TstButton::handlerErrorStopsAtTheButton()
{
    QFETCH(TPress, press);
    QWidget window;
    auto *button = new TButton(&window);
    int clicks = 0;
    connect(button, &TButton::OnClick, this, [&clicks] {
        // Only the first click throws, so the second press can show that the button still works
        // after an error.
        if (++clicks == 1)
            throw ERangeError();
    });
    // Set up before the press, because the error box appears while that press is still being
    // handled.
    TModalBoxCloser boxes;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    press(*button);
    QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Range check error")});
    // The error must not leave the button held down.
    QVERIFY(!button->isDown());
    press(*button);
    QCOMPARE(clicks, 2);
}

QTEST_MAIN(TstButton)
#include "tst_button.moc"
