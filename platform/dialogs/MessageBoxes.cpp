#include "MessageBoxes.h"

#include "AppTitle.h"
#include "Form.h"
#include "LineBreaks.h"
#include "windowing/Centring.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>

namespace {

// The active window, or else the application's main form: the box stays
// above it and is grouped with it by the window manager or compositor.
QWidget *OwnerWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto form = std::find_if(windows.begin(), windows.end(),
                                   [](const QWidget *window) { return qobject_cast<const TForm *>(window); });
    return form != windows.end() ? *form : nullptr;
}

// QMessageBox fixes its size (and wraps the text to half the screen's width)
// only as it is shown, after the dialog has placed itself over its owner;
// so it centres itself there, decoration included, on the primary screen.
class TCentredBox : public QMessageBox {
public:
    explicit TCentredBox(QWidget *owner) : QMessageBox(owner) {}

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        CentreWithDecoration(*this);
    }
};

}  // namespace

void ShowModalBox(QMessageBox::Icon icon, const QString &text)
{
    TCentredBox box(OwnerWindow());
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
