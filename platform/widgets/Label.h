#pragma once

#include "AccessibleNotification.h"

#include <QLabel>

// A label whose stored caption may hold carriage returns (code 13); each is
// shown as a line break. With AutoSize on it sizes itself to its caption.
// With Notifies on, each caption set while it shows is also told to a screen
// reader as a notification, its lines joined by ". ": a changed label is
// not spoken by itself. On Windows the label is named so too.
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    // The stored font height: negative is the characters' height in pixels.
    Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)
    Q_PROPERTY(bool Notifies READ Notifies WRITE setNotifies)

public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Caption() const { return Stored; }
    void setCaption(const QString &caption);
    bool AutoSize() const { return AutoSized; }
    void setAutoSize(bool on);
    int FontHeight() const;
    void setFontHeight(int height);
    bool Notifies() const { return Notifying; }
    void setNotifies(bool on) { Notifying = on; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // With AutoSize on, resizes to the text keeping the top-left corner.
    void FitToText();
    QString Stored;
    bool AutoSized = true;
    bool Notifying = false;
    TAccessibleNotification Notification;
};
