/*
 * Recorder, event list and platform switch are shared by the whole process. A listener's
 * constructor installs the recorder and sets the switch; from then on each accessibility update is
 * copied into the list that Events and About read, until the destructor undoes both.
 */
#include "AccessibilityListener.h"

#include <QGuiApplication>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

QList<TAccessibilityListener::TEvent> Recorded;

// The type test before each cast is what makes the cast valid. Fields the event's type does not
// carry keep their defaults, so a Caret of -1 means none was reported.
void Record(QAccessibleEvent *event)
{
    TAccessibilityListener::TEvent recorded;
    recorded.Object = event->object();
    recorded.Type = event->type();
    if (event->type() == QAccessible::ValueChanged)
        recorded.Value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    if (event->type() == QAccessible::TextInserted)
        recorded.Text = static_cast<QAccessibleTextInsertEvent *>(event)->textInserted();
    if (event->type() == QAccessible::TextUpdated)
        recorded.Text = static_cast<QAccessibleTextUpdateEvent *>(event)->textInserted();
    recorded.Text.replace(QChar::ParagraphSeparator, u'\n');
    if (event->type() == QAccessible::TextCaretMoved)
        recorded.Caret = static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition();
    if (event->type() == QAccessible::TextSelectionChanged) {
        const auto *selection = static_cast<QAccessibleTextSelectionEvent *>(event);
        recorded.Caret = selection->cursorPosition();
        recorded.SelectionStart = selection->selectionStart();
        recorded.SelectionEnd = selection->selectionEnd();
    }
    // Without a QObject to point at, the role and name are read now, while the interface can still
    // be asked.
    if (!event->object()) {
        recorded.Id = event->uniqueId();
        recorded.Role = event->accessibleInterface()->role();
        recorded.Name = event->accessibleInterface()->text(QAccessible::Name);
    }
    Recorded.append(recorded);
}

// QAccessible::setActive only tells the observers; whether the toolkit
// raises events at all is the platform's switch, which a screen reader sets.
void SetPlatformActive(bool active)
{
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
    else
        QAccessible::setActive(active);
}

}  // namespace

TAccessibilityListener::TAccessibilityListener(bool platformActive)
{
    // Emptied before the recorder goes in, so events raised by switching the platform on are kept.
    Recorded.clear();
    QAccessible::installUpdateHandler(Record);
    SetPlatformActive(platformActive);
}

TAccessibilityListener::~TAccessibilityListener()
{
    // Switched off while still recording: any event this raises is dropped with the list below.
    SetPlatformActive(false);
    QAccessible::installUpdateHandler(nullptr);
    Recorded.clear();
}

// The live list, not a copy: it grows with later events and is emptied by Clear.
const QList<TAccessibilityListener::TEvent> &TAccessibilityListener::Events() const
{
    return Recorded;
}

// Copies, in the order raised. An object destroyed since leaves a null QPointer, so its events no
// longer match its old address.
QList<TAccessibilityListener::TEvent>
TAccessibilityListener::About(const QObject *object, std::initializer_list<QAccessible::Event> types) const
{
    QList<TEvent> found;
    for (const TEvent &event : Recorded) {
        if (event.Object == object && std::find(types.begin(), types.end(), event.Type) != types.end())
            found.append(event);
    }
    return found;
}

void TAccessibilityListener::Clear()
{
    Recorded.clear();
}
