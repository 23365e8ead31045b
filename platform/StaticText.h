#pragma once

#include <QLabel>

// A one-line link label along the bottom edge of its parent across its whole
// width, following the parent when it is resized. Takes no focus.
class TStaticText : public QLabel {
    Q_OBJECT

public:
    explicit TStaticText(QWidget *parent = nullptr);

signals:
    void OnClick(QObject *Sender);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void AlignToParentBottom();
};
