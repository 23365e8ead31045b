#include "TextBoundaries.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

QTextBoundaryFinder::BoundaryType FinderType(TTextUnit unit)
{
    switch (unit) {
    case TTextUnit::Word:
        return QTextBoundaryFinder::Word;
    case TTextUnit::Sentence:
        return QTextBoundaryFinder::Sentence;
    default:
        return QTextBoundaryFinder::Grapheme;
    }
}

// The finder marks the ends of words as items; the places between a blank
// and a sign, or between two blanks, are boundaries that end no item.
bool EndsItem(const QTextBoundaryFinder &finder, TTextUnit unit)
{
    if (unit != TTextUnit::Word)
        return true;
    return finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
}

// A pair of surrogates and CR LF are always one character, but Qt 6.4 and
// 6.8 split them after a Devanagari, Thai or Khmer letter ("\u0915\r\n",
// and an emoji there): such a place is no boundary.
bool SplitsAPair(const QString &text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return false;
    const QChar before = text.at(at - 1);
    const QChar after = text.at(at);
    return (before == u'\r' && after == u'\n') || (before.isHighSurrogate() && after.isLowSurrogate());
}

// The item of one paragraph that holds the character at the offset,
// 0 <= offset < text.size(). Each search moves one way from the offset and
// stops at the paragraph's ends, where the finder gives -1.
TTextRange ItemInParagraph(const QString &text, int offset, TTextUnit unit)
{
    const qsizetype length = text.size();
    QTextBoundaryFinder finder(FinderType(unit), text);
    finder.setPosition(offset);
    qsizetype start = offset;
    while (start > 0 && !(finder.isAtBoundary() && EndsItem(finder, unit) && !SplitsAPair(text, start)))
        start = finder.toPreviousBoundary();
    finder.setPosition(offset);
    qsizetype end = finder.toNextBoundary();
    while (end > 0 && end < length && (!EndsItem(finder, unit) || SplitsAPair(text, end)))
        end = finder.toNextBoundary();
    return {int(std::max<qsizetype>(start, 0)), int(end < 0 ? length : std::min(end, length))};
}

}  // namespace

TParagraphs::TParagraph TPlainParagraphs::At(int offset) const
{
    const int start = offset > 0 ? int(Text.lastIndexOf(u'\n', offset - 1)) + 1 : 0;
    const int lineBreak = offset < Length() ? int(Text.indexOf(u'\n', offset)) : -1;
    const int end = lineBreak < 0 ? Length() : lineBreak + 1;
    return {start, Text.mid(start, end - start)};
}

TTextRange TextItemAt(const TParagraphs &text, int offset, TTextUnit unit)
{
    const int length = text.Length();
    if (offset < 0 || offset > length)
        return {};
    if (unit == TTextUnit::Paragraph) {
        const TParagraphs::TParagraph paragraph = text.At(offset);
        return {paragraph.Start, paragraph.Start + int(paragraph.Text.size())};
    }
    if (unit == TTextUnit::Character && offset == length)
        return {length, length};
    if (length == 0)
        return {0, 0};
    // At the end, the last item: after a final line break, the one in the
    // paragraph before the empty last one.
    offset = std::min(offset, length - 1);
    const TParagraphs::TParagraph paragraph = text.At(offset);
    const TTextRange item = ItemInParagraph(paragraph.Text, offset - paragraph.Start, unit);
    return {paragraph.Start + item.Start, paragraph.Start + item.End};
}

TTextRange TextItemBefore(const TParagraphs &text, int offset, TTextUnit unit)
{
    const TTextRange at = TextItemAt(text, offset, unit);
    return at.Start > 0 ? TextItemAt(text, at.Start - 1, unit) : TTextRange{};
}

TTextRange TextItemAfter(const TParagraphs &text, int offset, TTextUnit unit)
{
    const TTextRange at = TextItemAt(text, offset, unit);
    return at.Start >= 0 && at.End < text.Length() ? TextItemAt(text, at.End, unit) : TTextRange{};
}
