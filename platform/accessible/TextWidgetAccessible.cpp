#include "TextWidgetAccessible.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

constexpr int NoOffset = -1;

// The toolkit's word finder marks the ends of words as items; the places
// between a word and a blank or a sign are boundaries that end no item.
bool EndsItem(const QTextBoundaryFinder &finder, QAccessible::TextBoundaryType boundaryType)
{
    if (boundaryType != QAccessible::WordBoundary)
        return true;
    return finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
}

QTextBoundaryFinder::BoundaryType FinderType(QAccessible::TextBoundaryType boundaryType)
{
    switch (boundaryType) {
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return QTextBoundaryFinder::Grapheme;
    }
}

}  // namespace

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

TTextWidgetAccessible::TLine TTextWidgetAccessible::LineAt(int) const
{
    return {0, characterCount(), -1};
}

QString TTextWidgetAccessible::TextFor(QAccessible::TextBoundaryType boundaryType) const
{
    return boundaryType == QAccessible::LineBoundary ? QString() : text(0, characterCount());
}

// Only for 0 <= offset <= characterCount(). Each search moves one way from
// the offset and stops at the text's ends, where the finder gives -1.
TTextWidgetAccessible::TItem TTextWidgetAccessible::ItemAt(int offset,
                                                           QAccessible::TextBoundaryType boundaryType,
                                                           const QString &text) const
{
    const int length = int(text.size());
    switch (boundaryType) {
    case QAccessible::LineBoundary: {
        const TLine line = LineAt(offset);
        return {line.Start, line.End};
    }
    case QAccessible::NoBoundary:
        return {0, length};
    case QAccessible::ParagraphBoundary: {
        // As the text breaks its lines: each paragraph with its line break.
        const int start = offset > 0 ? int(text.lastIndexOf(u'\n', offset - 1)) + 1 : 0;
        const int lineBreak = offset < length ? int(text.indexOf(u'\n', offset)) : -1;
        return {start, lineBreak < 0 ? length : lineBreak + 1};
    }
    case QAccessible::CharBoundary:
        if (offset == length)
            return {length, length};
        break;
    default:
        if (length == 0)
            return {0, 0};
        offset = std::min(offset, length - 1);
        break;
    }
    QTextBoundaryFinder finder(FinderType(boundaryType), text);
    finder.setPosition(offset);
    qsizetype start = offset;
    while (start > 0 && !(finder.isAtBoundary() && EndsItem(finder, boundaryType)))
        start = finder.toPreviousBoundary();
    finder.setPosition(offset);
    qsizetype end = finder.toNextBoundary();
    while (end > 0 && end < length && !EndsItem(finder, boundaryType))
        end = finder.toNextBoundary();
    return {int(std::max<qsizetype>(start, 0)), end < 0 ? length : int(std::min<qsizetype>(end, length))};
}

QString TTextWidgetAccessible::Answer(TItem item, QAccessible::TextBoundaryType boundaryType,
                                      const QString &text, int *startOffset, int *endOffset) const
{
    *startOffset = item.Start;
    *endOffset = item.End;
    if (item.Start < 0)
        return {};
    return boundaryType == QAccessible::LineBoundary ? this->text(item.Start, item.End)
                                                     : text.mid(item.Start, item.End - item.Start);
}

QString TTextWidgetAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    TItem item{NoOffset, NoOffset};
    const QString text = TextFor(boundaryType);
    if (offset >= 0 && offset <= characterCount())
        item = ItemAt(offset, boundaryType, text);
    return Answer(item, boundaryType, text, startOffset, endOffset);
}

QString TTextWidgetAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                int *startOffset, int *endOffset) const
{
    TItem item{NoOffset, NoOffset};
    const QString text = TextFor(boundaryType);
    if (offset >= 0 && offset <= characterCount()) {
        const TItem at = ItemAt(offset, boundaryType, text);
        if (at.Start > 0)
            item = ItemAt(at.Start - 1, boundaryType, text);
    }
    return Answer(item, boundaryType, text, startOffset, endOffset);
}

QString TTextWidgetAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int *startOffset, int *endOffset) const
{
    TItem item{NoOffset, NoOffset};
    const QString text = TextFor(boundaryType);
    if (offset >= 0 && offset <= characterCount()) {
        if (boundaryType == QAccessible::LineBoundary) {
            const int next = LineAt(offset).Next;
            if (next >= 0)
                item = ItemAt(next, boundaryType, text);
        } else {
            const TItem at = ItemAt(offset, boundaryType, text);
            if (at.End < characterCount())
                item = ItemAt(at.End, boundaryType, text);
        }
    }
    return Answer(item, boundaryType, text, startOffset, endOffset);
}
