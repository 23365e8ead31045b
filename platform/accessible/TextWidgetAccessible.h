#pragma once

#include <QAccessibleWidget>

// A control that assistive technology reads and edits as text: the text and
// editable-text parts are the control's own interface.
//
// Characters, words, sentences and paragraphs are found here, in the text
// itself, and lines where the control shows them. At every offset from 0 to
// the length each boundary type gives a range inside the text: the item that
// holds the character at the offset, or at the end the last item (for
// characters an empty range there). Before and after give the neighbouring
// item. No item, and any offset outside the text, give an empty text at
// -1, -1. Words, as the toolkit counts them, alternate with what lies
// between them. Each query costs one pass over the text at most.
class TTextWidgetAccessible : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    using QAccessibleTextInterface::text;
    using QAccessibleWidget::QAccessibleWidget;
    using QAccessibleWidget::text;

    void *interface_cast(QAccessible::InterfaceType type) override;

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const final;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const final;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const final;

protected:
    // A line as shown: from its first character to its end, without the line
    // break that ends it; Next is where the next one begins, -1 for the last.
    struct TLine {
        int Start = 0;
        int End = 0;
        int Next = -1;
    };
    // The line shown that holds the offset, 0 <= offset <= characterCount();
    // by default the whole text on one line.
    virtual TLine LineAt(int offset) const;

private:
    struct TItem {
        int Start = 0;
        int End = 0;
    };
    TItem ItemAt(int offset, QAccessible::TextBoundaryType boundaryType, const QString &text) const;
    // The text of the item, or of none where it starts below 0.
    QString Answer(TItem item, QAccessible::TextBoundaryType boundaryType, const QString &text,
                   int *startOffset, int *endOffset) const;
    // The whole text, for the boundaries found in it; lines ask for none.
    QString TextFor(QAccessible::TextBoundaryType boundaryType) const;
};
