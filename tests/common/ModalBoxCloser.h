#pragma once

// Message boxes met and closed as a user meets and closes them.

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTimer>

#include <functional>

// A message box as it was shown.
struct TSeenBox {
    QString Title;
    QString Text;  // line breaks as shown ("\n")
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;
    QString DefaultButton;  // empty when there is none
    QString EscapeButton;
    QRect Frame;
    QString OwnerTitle;  // of the window it is transient for; empty when none
    QSize TextSize;      // of the label that shows the text
    int TextLineHeight = 0;
    bool ClosedByKey = false;  // else a click on its first button closed it
};

// While it exists, finds each modal message box from inside the box's own
// event loop, notes what it shows, and presses the key where the focus is;
// a box the key leaves open is closed by a click on its first button. Its
// polling ends with it, so a closer kept for one test never meets a box of
// the next.
class TModalBoxCloser : public QObject {
    Q_OBJECT

public:
    explicit TModalBoxCloser(Qt::Key key = Qt::Key_Return);

    // The boxes closed so far, the first first.
    QList<TSeenBox> Seen;
    // Their texts.
    QStringList Texts() const;
    // Called with each box while it is still open, once what was due to be
    // painted behind it has been: on Windows the first poll can come before.
    std::function<void(const TSeenBox &)> WhileOpen;

private:
    void CloseActiveBox();

    Qt::Key Key;
    QTimer Poll;
};
