#pragma once

#include <QApplication>
#include <stdexcept>

// The error a size outside its range raises; the error box shows its message.
class ERangeError : public std::runtime_error {
public:
    ERangeError() : std::runtime_error("Range check error") {}
};

// The application object: an exception escaping an event handler that
// DispatchEvent does not run is caught where the event was dispatched and
// shown in the error box; the program goes on. Everything is measured at 96
// logical DPI, as the form was designed, whatever the screen's logical DPI;
// high-DPI scaling still applies. The style the form was laid out in, what
// assistive technology reads of the controls, and the form's stand-in face
// where the system lacks it, are set before any widget exists.
class TApplication : public QApplication {
public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
