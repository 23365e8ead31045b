// The text boundaries on any text against what must hold of any items:
// outside the text there are none; "after" from 0 steps through the whole
// text in items that meet; at every offset the item there holds it and its
// neighbours meet it, none only at the text's ends; no item splits CR LF
// or a pair of surrogates; paragraphs end after their line break; and,
// where the toolkit segments alike in a paragraph and in the whole text,
// characters are the whole text's graphemes and no word or sentence has an
// edge where neither the whole text's segmentation nor a paragraph's end
// puts one.
#include "Check.h"
#include "TextBoundaries.h"

#include <QList>
#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Every offset of every unit is asked, so the text is kept short.
constexpr qsizetype MaxLength = 256;

struct TUnit {
    TTextUnit Unit;
    const char *Name;
};
constexpr TUnit Units[] = {{TTextUnit::Character, "character"},
                           {TTextUnit::Word, "word"},
                           {TTextUnit::Sentence, "sentence"},
                           {TTextUnit::Paragraph, "paragraph"}};

// The first byte chooses how the rest reads: UTF-8, which mutates well, or
// raw UTF-16, which reaches lone surrogates and every other code unit.
QString Decode(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return {};
    const char *rest = reinterpret_cast<const char *>(data + 1);
    const qsizetype restSize = qsizetype(size - 1);
    if (data[0] % 2 == 0)
        return QString::fromUtf8(rest, restSize).left(MaxLength);
    QString text(std::min(restSize / 2, MaxLength), Qt::Uninitialized);
    std::memcpy(text.data(), rest, std::size_t(text.size()) * 2);
    return text;
}

QList<int> Boundaries(QTextBoundaryFinder::BoundaryType type, const QString &text)
{
    QList<int> found{0};
    QTextBoundaryFinder finder(type, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        found.append(int(at));
    if (found.last() != text.size())
        found.append(int(text.size()));
    return found;
}

// The toolkit tailors its segmentation of some scripts by the run of text
// they stand in (the Indic scripts from Devanagari to Myanmar, and Khmer),
// so that with one of them a paragraph alone can segment otherwise than in
// the whole text. Seen in Qt 6.4 and 6.8: CR LF split in the whole text
// where a Devanagari letter follows ("\r\n\u0915"), and a Gujarati mark
// split from a private-use character before it in a paragraph alone, kept
// in the whole text. Either way the unit gives the paragraph's answer.
bool SegmentsByContext(const QString &text)
{
    const QList<uint> characters = text.toUcs4();
    return std::any_of(characters.begin(), characters.end(), [](uint c) {
        const QChar::Script script = QChar::script(c);
        return (script >= QChar::Script_Devanagari && script <= QChar::Script_Myanmar)
            || script == QChar::Script_Khmer;
    });
}

// CR LF and a pair of surrogates are always one character.
bool InsideAPair(const QString &text, int at)
{
    if (at <= 0 || at >= text.size())
        return false;
    const QChar before = text.at(at - 1);
    const QChar after = text.at(at);
    return (before == u'\r' && after == u'\n') || (before.isHighSurrogate() && after.isLowSurrogate());
}

// Before a broken property aborts: the text as \u escapes, so that it can
// be retyped, and the item that broke it.
void CheckItem(bool holds, const char *property, const QString &text, const TUnit &unit, TTextRange item)
{
    if (!holds) {
        std::fprintf(stderr, "text \"");
        for (const QChar c : text)
            std::fprintf(stderr, "\\u%04x", unsigned(c.unicode()));
        std::fprintf(stderr, "\", %s %d..%d\n", unit.Name, item.Start, item.End);
    }
    Check(holds, property);
}

bool IsNone(TTextRange item)
{
    return item == TTextRange{};
}

bool Inside(TTextRange item, int length)
{
    return 0 <= item.Start && item.Start <= item.End && item.End <= length;
}

// "After" from 0, each item starting where the last ended, up to the end.
QList<TTextRange> CheckChain(const TParagraphs &text, TTextUnit unit)
{
    const int length = text.Length();
    QList<TTextRange> items;
    TTextRange item = TextItemAt(text, 0, unit);
    int reached = 0;
    while (!IsNone(item)) {
        Check(item.Start == reached, "each item starts where the one before ended");
        Check(item.End > item.Start || length == 0, "only an empty text has an empty item");
        Check(int(items.size()) <= length, "stepping through the text ends");
        items.append(item);
        reached = item.End;
        item = TextItemAfter(text, item.Start, unit);
    }
    Check(reached == length, "the items reach the end of the text");
    return items;
}

void CheckOffset(const TParagraphs &text, TTextUnit unit, int offset, const QList<TTextRange> &items)
{
    const int length = text.Length();
    const TTextRange at = TextItemAt(text, offset, unit);
    Check(Inside(at, length), "the item at an offset lies in the text");
    Check(items.contains(at) || at == TTextRange{length, length},
          "the item at an offset is one of the text's");
    Check(at.Start <= offset && (offset < at.End || at.End == length), "the item at an offset holds it");
    const TTextRange before = TextItemBefore(text, offset, unit);
    if (at.Start == 0)
        Check(IsNone(before), "nothing lies before the first item");
    else
        Check(before.End == at.Start && items.contains(before),
              "the item before ends where the one at starts");
    const TTextRange after = TextItemAfter(text, offset, unit);
    if (at.End == length)
        Check(IsNone(after), "nothing lies after the last item");
    else
        Check(after.Start == at.End && items.contains(after), "the item after starts where the one at ends");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = Decode(data, size);
    const TPlainParagraphs paragraphs(text);
    const int length = int(text.size());
    const QList<int> graphemes = Boundaries(QTextBoundaryFinder::Grapheme, text);
    const bool byContext = SegmentsByContext(text);

    for (const TUnit &entry : Units) {
        const TTextUnit unit = entry.Unit;
        for (const int outside : {-1, length + 1}) {
            Check(IsNone(TextItemBefore(paragraphs, outside, unit))
                      && IsNone(TextItemAt(paragraphs, outside, unit))
                      && IsNone(TextItemAfter(paragraphs, outside, unit)),
                  "no item outside the text");
        }
        const QList<TTextRange> items = CheckChain(paragraphs, unit);
        for (int offset = 0; offset <= length; ++offset)
            CheckOffset(paragraphs, unit, offset, items);

        // Words' and sentences' boundaries as the toolkit finds them in the whole text.
        const QList<int> whole = unit == TTextUnit::Word || unit == TTextUnit::Sentence
            ? Boundaries(unit == TTextUnit::Word ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence,
                         text)
            : QList<int>();
        for (const TTextRange item : items) {
            if (length == 0)
                break;  // its one item is empty, and so is every segmentation
            const bool paragraphStart = item.Start == 0 || text.at(item.Start - 1) == u'\n';
            const bool paragraphEnd = item.End == length || text.at(item.End - 1) == u'\n';
            CheckItem(!InsideAPair(text, item.Start) && !InsideAPair(text, item.End),
                      "no item splits CR LF or a pair of surrogates", text, entry, item);
            switch (unit) {
            case TTextUnit::Character:
                CheckItem(byContext
                              || (graphemes.contains(item.Start)
                                  && graphemes.indexOf(item.End) == graphemes.indexOf(item.Start) + 1),
                          "a character is one grapheme of the whole text", text, entry, item);
                break;
            case TTextUnit::Paragraph:
                CheckItem(paragraphStart && paragraphEnd
                              && !text.mid(item.Start, item.End - item.Start - 1).contains(u'\n'),
                          "a paragraph ends after its one line break", text, entry, item);
                break;
            default:
                // Unicode's words can split a grapheme (after a prepended
                // sign such as U+0600), in the whole text as in a paragraph:
                // the paragraphs add no edge of their own.
                CheckItem(byContext
                              || ((whole.contains(item.Start) || paragraphStart)
                                  && (whole.contains(item.End) || paragraphEnd)),
                          "an item's edges are boundaries of the whole text or a paragraph's ends", text,
                          entry, item);
                break;
            }
        }
    }
    return 0;
}
