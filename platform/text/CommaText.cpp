/*
 * Splits the text in one left-to-right pass: a reader object holds a view and a position, which
 * its methods share and only move forward. Entries picks the quoted or the plain reading by an
 * entry's first character. The viewed characters must stay alive until Entries returns.
 */
#include "CommaText.h"

#include "Blank.h"

namespace {

class TCommaTextReader {
public:
    explicit TCommaTextReader(QStringView text) : Text(text) {}

    QStringList Entries()
    {
        QStringList entries;
        SkipBlanks();
        while (Pos < Text.size()) {
            entries.append(Text[Pos] == u'"' ? QuotedEntry() : PlainEntry());
            SkipBlanks();
            // At most one comma is taken after an entry, so a second one yields an empty entry:
            // a,,b gives three entries, the middle one empty, while a trailing comma as in "a,"
            // adds none.
            if (Pos < Text.size() && Text[Pos] == u',') {
                ++Pos;
                SkipBlanks();
            }
        }
        return entries;
    }

private:
    void SkipBlanks()
    {
        while (Pos < Text.size() && IsBlank(Text[Pos]))
            ++Pos;
    }

    // From the opening quote to the closing one, a pair of quotes standing
    // for one; without a closing quote the rest of the text is the entry.
    QString QuotedEntry()
    {
        QString entry;
        ++Pos;
        while (Pos < Text.size()) {
            const QChar c = Text[Pos++];
            if (c != u'"') {
                entry += c;
            } else if (Pos < Text.size() && Text[Pos] == u'"') {
                entry += c;
                ++Pos;
            } else {
                break;
            }
        }
        return entry;
    }

    QString PlainEntry()
    {
        const qsizetype start = Pos;
        while (Pos < Text.size() && !IsBlank(Text[Pos]) && Text[Pos] != u',')
            ++Pos;
        return Text.sliced(start, Pos - start).toString();
    }

    QStringView Text;
    qsizetype Pos = 0;
};

}  // namespace

QStringList ParseCommaText(QStringView text)
{
    return TCommaTextReader(text).Entries();
}
