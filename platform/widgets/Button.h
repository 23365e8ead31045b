#pragma once

#include <QPushButton>

// A push button clicked by the mouse, by Space and by Enter when focused.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

signals:
    void OnClick(QObject *Sender);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
