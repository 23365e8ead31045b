#include "Application.h"

#include "MessageBoxes.h"

void ShowHandledException()
{
    try {
        throw;
    } catch (const std::exception &error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown error"));
    }
}

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowHandledException();
    }
    return true;  // the event counts as handled; nothing else is done with it
}
