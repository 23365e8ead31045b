#include "ErrorBox.h"

#include "ModalBox.h"

void ShowErrorBox(const QString &message)
{
    ShowModalBox(QMessageBox::Critical, message);
}

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown error"));
    }
    return true;  // the event counts as handled; nothing else is done with it
}
