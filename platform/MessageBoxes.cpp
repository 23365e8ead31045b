#include "MessageBoxes.h"

#include "AppTitle.h"
#include "LineBreaks.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {

// QMessageBox fixes its size (and wraps the text to half the screen's width)
// only as it is shown, after the dialog has placed itself for its old size;
// so it centres itself there, on the primary screen whatever window is active.
class TCentredBox : public QMessageBox {
protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        QRect frame = frameGeometry();
        frame.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
        move(frame.topLeft());
    }
};

}  // namespace

void ShowModalBox(QMessageBox::Icon icon, const QString &text)
{
    TCentredBox box;
    box.setWindowTitle(ApplicationTitle());
    box.setIcon(icon);
    box.setTextFormat(Qt::PlainText);
    box.setText(WithLineFeeds(text));
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

void ShowMessage(const QString &text)
{
    ShowModalBox(QMessageBox::NoIcon, text);
}

void ShowErrorBox(const QString &message)
{
    ShowModalBox(QMessageBox::Critical, message);
}
