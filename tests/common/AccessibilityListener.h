#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

// While it exists, accessibility is on as when a screen reader listens: the
// platform's switch is set, as an assistive technology sets it, and every
// event the toolkit raises is recorded here instead of being sent on.
// One at a time: the toolkit takes a plain function as its handler.
class TAccessibilityListener {
public:
    struct TEvent {
        QPointer<QObject> Object;
        QAccessible::Event Type = QAccessible::InvalidEvent;
        QVariant Value;  // a value change's value
        // A text change's inserted text, with line feeds where the text
        // control sends paragraph separators.
        QString Text;
        // A caret move's or a selection change's caret, and the selection.
        int Caret = -1;
        int SelectionStart = -1;
        int SelectionEnd = -1;
        // For an object that is no widget or other QObject: its interface,
        // and its role and name as it was raised.
        QAccessible::Id Id = 0;
        QAccessible::Role Role = QAccessible::NoRole;
        QString Name;
    };

    // With platformActive false, the events the toolkit raises although no
    // screen reader listens.
    explicit TAccessibilityListener(bool platformActive = true);
    ~TAccessibilityListener();
    TAccessibilityListener(const TAccessibilityListener &) = delete;
    TAccessibilityListener &operator=(const TAccessibilityListener &) = delete;

    const QList<TEvent> &Events() const;
    // The recorded events about the object, of the given types.
    QList<TEvent> About(const QObject *object, std::initializer_list<QAccessible::Event> types) const;
    void Clear();
};
