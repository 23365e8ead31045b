#pragma once

#include <QApplication>
#include <stdexcept>

// The error an out-of-range size raises, as the original platform's range check.
class ERangeError : public std::runtime_error {
public:
    ERangeError() : std::runtime_error("Range check error") {}
};

// Shows an error's message modally under the application's title.
void ShowErrorBox(const QString &message);

// The application object: an exception escaping an event handler is caught
// where the event was dispatched and shown in the error box; the program goes on.
class TApplication : public QApplication {
public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
