#pragma once

// What the window's tests share: a fresh shown window with a closer for its
// message boxes, its controls named by member, and the user's view of them.

#include "Application.h"
#include "Form1.h"
#include "ModalBoxCloser.h"

#include <QObject>
#include <QRect>
#include <QStringList>

#include <cstdint>
#include <memory>

class QAbstractButton;

// A TForm1 shown and active, as after start-up.
std::unique_ptr<TForm1> ShowNewForm();

// A button of the window by its member, as &TForm1::ComputeCBtn: a misspelt
// one does not compile. Spelt through decltype because uic declares the
// members in a base class, whose member pointers data rows keep as they are.
using TFormButton = decltype(&TForm1::ComputeCBtn);

// Any control of the window, for data tables: the member names it, so a
// misspelt one does not compile, and the row reads by the member's name.
struct TFormControl {
    const char *Name;
    QWidget *(*Of)(const TForm1 &form);
};
// clang-format off
#define FORM_CONTROL(member)                                                                                 \
    (TFormControl{#member, [](const TForm1 &form) -> QWidget * { return form.member; }})
// clang-format on

// Base of the window's test classes: a window and a closer for its boxes.
class TWindowTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TForm1> Form;
    std::unique_ptr<TModalBoxCloser> Boxes;

    // From init(): pins the C locale, shows a new window, starts closing boxes.
    void OpenWindow();
    // From cleanup().
    void CloseWindow();
    TButton *Button(TFormButton member) const { return (*Form).*member; }
};

// A control's rectangle in the window's client coordinates.
QRect InClient(const QWidget *control, const TForm1 &form);

// The memo's lines as the user reads them; an empty last line is no line.
QStringList MemoLines(const TMemo *memo);

// A left click on the button, delivered through the application's event
// dispatch as a real click is.
void Click(QAbstractButton *button);

// Sets N, then R, as the program's own writes do (clamped to their bounds).
void SetSizes(TForm1 &form, std::int32_t n, std::int32_t r);

// Makes a Qt Test main whose application object is the platform's, so an
// exception escaping a handler reaches its error box as in the program.
#define WINDOW_TEST_MAIN(TestClass)                                                                          \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        TApplication app(argc, argv);                                                                        \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
