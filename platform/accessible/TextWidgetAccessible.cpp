#include "TextWidgetAccessible.h"

#include <algorithm>

// The control's paragraphs, as the boundaries ask for them.
class TTextWidgetAccessible::TShownParagraphs final : public TParagraphs {
public:
    explicit TShownParagraphs(const TTextWidgetAccessible &control) : Control(control) {}
    int Length() const override { return Control.characterCount(); }
    TParagraph At(int offset) const override { return Control.ParagraphAt(offset); }

private:
    const TTextWidgetAccessible &Control;
};

void *TTextWidgetAccessible::interface_cast(QAccessible::InterfaceType type)
{
    switch (type) {
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface *>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface *>(this);
    default:
        return QAccessibleWidget::interface_cast(type);
    }
}

TParagraphs::TParagraph TTextWidgetAccessible::ParagraphAt(int offset) const
{
    return TPlainParagraphs(text(0, characterCount())).At(offset);
}

TTextRange TTextWidgetAccessible::LineAt(int) const
{
    return {0, characterCount()};
}

TTextRange TTextWidgetAccessible::CharacterAt(int offset) const
{
    return TextItemAt(TShownParagraphs(*this), offset, TTextUnit::Character);
}

// The caret position nearest to the point, as the toolkit finds it, stands
// on the right line, or at the start of the next one where a wrapped line
// ends; across, the toolkit's finding can be far off after a combining mark
// that the face lacks (Qt 6.4 and 6.8: in "cafe\u0301 ok" in Nimbus Sans, a
// point in the blank gives the end of the text), so the character is found
// by the rectangles themselves, which run left to right along a line.
int TTextWidgetAccessible::CharacterAtPoint(int caret, const QPoint &point) const
{
    for (const int onLine : {caret, caret - 1}) {
        const TTextRange line = LineAt(std::max(onLine, 0));
        int low = line.Start;
        int high = line.End;
        if (high <= low)
            continue;
        while (high - low > 1) {
            const int middle = low + (high - low) / 2;
            if (characterRect(middle).left() <= point.x())
                low = middle;
            else
                high = middle;
        }
        const int found = CharacterAt(low).Start;
        if (characterRect(found).contains(point))
            return found;
    }
    return -1;
}

// Only for 0 <= offset <= characterCount(). A line after the one at the
// offset starts where that one ends; the empty line after a final line
// break is one too.
TTextRange TTextWidgetAccessible::FindLine(TCall call, int offset) const
{
    const TTextRange at = LineAt(offset);
    switch (call) {
    case TCall::Before:
        return at.Start > 0 ? LineAt(at.Start - 1) : TTextRange{};
    case TCall::At:
        return at;
    case TCall::After: {
        const TTextRange next = LineAt(at.End);
        return at.End > at.Start && next.Start == at.End ? next : TTextRange{};
    }
    }
    return {};
}

TTextRange TTextWidgetAccessible::Find(TCall call, int offset,
                                       QAccessible::TextBoundaryType boundaryType) const
{
    const int length = characterCount();
    if (offset < 0 || offset > length)
        return {};
    TTextUnit unit = TTextUnit::Character;
    switch (boundaryType) {
    case QAccessible::LineBoundary:
        return FindLine(call, offset);
    case QAccessible::NoBoundary:
        return call == TCall::At ? TTextRange{0, length} : TTextRange{};
    case QAccessible::WordBoundary:
        unit = TTextUnit::Word;
        break;
    case QAccessible::SentenceBoundary:
        unit = TTextUnit::Sentence;
        break;
    case QAccessible::ParagraphBoundary:
        unit = TTextUnit::Paragraph;
        break;
    case QAccessible::CharBoundary:
        break;
    }
    const TShownParagraphs shown(*this);
    switch (call) {
    case TCall::Before:
        return TextItemBefore(shown, offset, unit);
    case TCall::At:
        return TextItemAt(shown, offset, unit);
    case TCall::After:
        return TextItemAfter(shown, offset, unit);
    }
    return {};
}

QString TTextWidgetAccessible::Answer(TTextRange item, int *startOffset, int *endOffset) const
{
    *startOffset = item.Start;
    *endOffset = item.End;
    return item.Start < 0 ? QString() : text(item.Start, item.End);
}

QString TTextWidgetAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    return Answer(Find(TCall::At, offset, boundaryType), startOffset, endOffset);
}

QString TTextWidgetAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                int *startOffset, int *endOffset) const
{
    return Answer(Find(TCall::Before, offset, boundaryType), startOffset, endOffset);
}

QString TTextWidgetAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int *startOffset, int *endOffset) const
{
    return Answer(Find(TCall::After, offset, boundaryType), startOffset, endOffset);
}
