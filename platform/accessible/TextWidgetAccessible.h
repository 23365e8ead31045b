#pragma once

#include "TextBoundaries.h"

#include <QAccessibleWidget>

// A control that assistive technology reads and edits as text: the text and
// editable-text parts are the control's own interface.
//
// Characters, words, sentences and paragraphs are found paragraph by
// paragraph (TextBoundaries.h), and lines where the control shows them, each
// with the line break that ends it. At every offset from 0 to the length
// each boundary type gives a range inside the text: the item that holds the
// character at the offset, or at the end the last item (for characters an
// empty range there). Before and after give the neighbouring item. No item,
// and any offset outside the text, give an empty text at -1, -1.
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
    // The paragraph that holds the offset, 0 <= offset <= characterCount();
    // by default read from the whole text.
    virtual TParagraphs::TParagraph ParagraphAt(int offset) const;
    // The line shown that holds the offset, 0 <= offset <= characterCount():
    // from its first character to the next line's first, or to the end of
    // the text; by default the whole text on one line.
    virtual TTextRange LineAt(int offset) const;

    // The character (all a user sees as one) that holds the offset.
    TTextRange CharacterAt(int offset) const;
    // The character whose rectangle holds the point, or -1, on the line
    // shown that holds the caret position nearest to the point.
    int CharacterAtPoint(int caret, const QPoint &point) const;

private:
    class TShownParagraphs;
    enum class TCall { Before, At, After };
    TTextRange Find(TCall call, int offset, QAccessible::TextBoundaryType boundaryType) const;
    TTextRange FindLine(TCall call, int offset) const;
    QString Answer(TTextRange item, int *startOffset, int *endOffset) const;
};
