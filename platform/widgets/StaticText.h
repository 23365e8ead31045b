#pragma once

#include <QLabel>
#include <QPointer>

// A one-line link label along the bottom edge of its parent across its whole
// width, following the parent when it is resized. Takes no focus.
class TStaticText : public QLabel {
    Q_OBJECT
    // The fixed web address this link stands for; never built from input.
    Q_PROPERTY(QString Address READ Address WRITE setAddress)

public:
    explicit TStaticText(QWidget *parent = nullptr);

    QString Address() const { return Link; }
    void setAddress(const QString &address) { Link = address; }
    // What a click does: raises OnClick through the event dispatch.
    void Click();

signals:
    void OnClick(QObject *Sender);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void WatchParent();
    void AlignToParentBottom();
    QString Link;
    // The parent whose resizes it follows, left when it moves to another.
    QPointer<QWidget> WatchedParent;
};
