#pragma once

#include <QScrollArea>

class QKeyEvent;

// A window's client area. Its first control is the content: it fills the
// visible area, keeps at least its minimum size and scrolls when the area is
// smaller. A second control stays outside the scrolled content, in a strip
// along the visible bottom edge, above the horizontal scroll bar and left of
// the vertical one. No key scrolls the box; a control that takes the focus,
// by Tab or by a click, is brought into view.
class TScrollBox : public QScrollArea {
    Q_OBJECT

public:
    explicit TScrollBox(QWidget *parent = nullptr);

    // Called by the stored form with each child control, in order: first the
    // content, then the control along the bottom edge, which keeps its height.
    void AddControl(QWidget *control);
    // The strip that holds the control along the bottom edge.
    QWidget *FootStrip() const { return FootStripWidget; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The viewport's resizes: the scroll bars came or went.
    void resizeEvent(QResizeEvent *event) override;

private:
    void PlaceFootStrip();
    void BringIntoView(QWidget *focused);
    QWidget *FootStripWidget;
};
