#pragma once

// What the window's tests share: a fresh shown window, the user's view of its
// output, a closer for message boxes, and an independent reference listing.

#include "Application.h"
#include "Form1.h"
#include "ModalBoxCloser.h"
#include "Reference.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class QAbstractButton;

// A TForm1 shown and active, as after start-up.
std::unique_ptr<TForm1> ShowNewForm();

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
    QAbstractButton *Button(const QString &name) const;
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

// The count in a run summary "Count: <n>\rTime: <ms> ms"; -1 when the text
// has another form.
std::int64_t SummaryCount(const QString &summary);

// A run button by its object name, with what it lists.
struct TRunButton {
    const char *Name;
    TListing Listing;
};
// The four run buttons, in the order of the stored tab order.
extern const TRunButton RunButtons[4];

// The first `limit` reference selections, each joined by ",".
QStringList ReferenceLines(TListing listing, int n, int r, int limit);

// The worked examples spelled out: C(6, 3) and the 3-permutations of 4.
extern const QStringList SixChooseThree;
extern const QStringList FourPermuteThree;

// Columns (button, listing, n, r) and a row for every 1 <= R <= N <= 10 and
// each run button.
void AddEverySizeRows();

// Sets the sizes, clicks the button, and checks the first 1000 lines and the
// count against the reference listing.
void CheckListing(TForm1 &form, const QString &button, TListing listing, int n, int r);

// Makes a Qt Test main whose application object is the platform's, so an
// exception escaping a handler reaches its error box as in the program.
#define WINDOW_TEST_MAIN(TestClass)                                          \
    int main(int argc, char **argv)                                          \
    {                                                                        \
        TApplication app(argc, argv);                                        \
        TestClass test;                                                      \
        return QTest::qExec(&test, argc, argv);                              \
    }
