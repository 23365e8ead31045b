#include "AccessibleNotification.h"

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace {

// Its parent is the window, which does not list it: a screen reader is told
// of it as it shows and needs no way to it from the window.
class TNotificationInterface : public QAccessibleInterface {
public:
    QPointer<QWidget> Window;
    QString Text;

    bool isValid() const override { return Window; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return Window ? Window->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(Window); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? Text : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

}  // namespace

TAccessibleNotification::~TAccessibleNotification()
{
    if (Id)
        QAccessible::deleteAccessibleInterface(Id);
}

void TAccessibleNotification::Show(QWidget &window, const QString &text)
{
    if (!QAccessible::isActive())
        return;
    if (!Id)
        Id = QAccessible::registerAccessibleInterface(new TNotificationInterface);
    auto *notification = static_cast<TNotificationInterface *>(QAccessible::accessibleInterface(Id));
    notification->Window = &window;
    const bool renamed = !notification->Text.isEmpty() && notification->Text != text;
    notification->Text = text;
    if (renamed) {
        // A screen reader may keep the name it read at the last show, as
        // Orca 48 does: tell it of the new one first.
        QAccessibleEvent named(notification, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
