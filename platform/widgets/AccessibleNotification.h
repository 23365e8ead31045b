#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

// A window's notification to assistive technology: no widget, nothing on
// screen and no focus; a screen reader speaks its text as it shows, and
// keeps it among its notifications. One object serves each text in turn,
// renamed before it shows a new one.
// While no assistive technology listens, nothing is made or told. A control
// raises it as its own event, as the toolkit's controls raise theirs; it is
// made here, beside the controls, since no control reads platform/accessible/.
class TAccessibleNotification {
public:
    TAccessibleNotification() = default;
    ~TAccessibleNotification();
    TAccessibleNotification(const TAccessibleNotification &) = delete;
    TAccessibleNotification &operator=(const TAccessibleNotification &) = delete;

    // Shows the text as the window's notification, in the window's tree.
    void Show(QWidget &window, const QString &text);

private:
    QAccessible::Id Id = 0;  // of its interface, once made
};
