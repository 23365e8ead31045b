#pragma once

#include "TextWidgetAccessible.h"

class QLineEdit;

// The text of a control that shows it in a one-line edit: the edit's text,
// caret and selection, and each character where the edit draws it. Edits go
// in as typed: the range selected, then written through the edit, which
// keeps its undo history, filters and caret as for a user; refused where
// the edit is read only. A text the edit hides (its echo mode other than
// Normal) reads as none, and as a password edit's; edits through the
// interface are refused there too, since no offset into it can be read.
class TLineTextAccessible : public TTextWidgetAccessible {
public:
    using TTextWidgetAccessible::text;
    using TTextWidgetAccessible::TTextWidgetAccessible;

    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    virtual QLineEdit *Line() const = 0;

private:
    bool Hidden() const;
    // The text as a reader may read it: none where the edit hides it.
    QString Shown() const;
    bool Editable() const;
};
