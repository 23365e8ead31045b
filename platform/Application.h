#pragma once

#include <QApplication>
#include <stdexcept>

// The error an out-of-range size raises, as the original platform's range check.
class ERangeError : public std::runtime_error {
public:
    ERangeError() : std::runtime_error("Range check error") {}
};

// Shows the exception being handled in the error box; call only from a catch.
void ShowHandledException();

// Runs an event's handler. An exception escaping it is shown in the error box
// right here, so it never unwinds through the toolkit's widget code, which is
// built without exception support and would skip its own clean-ups.
template <class Handler>
void DispatchEvent(Handler &&handler)
{
    try {
        handler();
    } catch (...) {
        ShowHandledException();
    }
}

// The application object: an exception escaping any other event handler is
// caught where the event was dispatched and shown in the error box; the
// program goes on. Everything is measured at 96 logical DPI, as the form was
// designed, whatever the screen's logical DPI; high-DPI scaling still applies.
class TApplication : public QApplication {
public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
