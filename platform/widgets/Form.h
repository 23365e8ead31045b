#pragma once

#include <QWidget>

// Base of a window loaded from a stored form description. Its fonts name a
// face that is not installed here; they are shown in a stand-in face of like
// text widths. A top-level form is readied for centring as it is made.
class TForm : public QWidget {
    Q_OBJECT
    // The stored font height: negative is the characters' height in pixels.
    Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)

public:
    explicit TForm(QWidget *parent = nullptr);

    int FontHeight() const;
    void setFontHeight(int height);

signals:
    // Raised once the whole form description is loaded.
    void OnCreate(QObject *Sender);

protected:
    // A font naming the design's face is replaced by the stand-in.
    void changeEvent(QEvent *event) override;
};
