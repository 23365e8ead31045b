#include "RandomDisplayStrings.h"

#include <algorithm>

namespace {

// No line breaks: a display string with one would split its memo line.
// clang-format off
const QStringList EntryPieces{
    "a", "Z", "q", "0", "7", "\"", "\"\"", ",", " ", "\t", "'", ";", "-", "\\",
    QStringLiteral("é"), QStringLiteral("ß"), QStringLiteral("Ω"), QStringLiteral("漢"),
    QStringLiteral("😀"), QStringLiteral("\u00a0")};
// clang-format on

const QStringList Blanks{" ", "\t", "\n", "\r\n", "  "};
const QStringList CommaSeparators{",", ", ", " , ", "\t,\t", ",\n", "\r\n,"};
const QStringList BlankSeparators{" ", "\t", "\n", "\r\n", " \t "};
const QStringList ClosingsAfterEmpty{",", ", ", " ,\r\n"};
const QStringList Closings{"", " ", ",", ", ", "\t", "\r\n"};

bool IsBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// An unquoted entry runs to the next blank or comma, and a quote can only
// follow its first character.
bool CanGoBare(const QString &entry)
{
    return !entry.isEmpty() && !entry.startsWith(u'"')
        && std::none_of(entry.begin(), entry.end(), [](QChar c) { return IsBlank(c) || c == u','; });
}

QString Quoted(QString entry)
{
    return u'"' + entry.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}  // namespace

QString RandomEntry(std::mt19937 &random, int maxLength)
{
    std::uniform_int_distribution<qsizetype> pieceIndex(0, EntryPieces.size() - 1);
    const int pieces = std::uniform_int_distribution<int>(0, maxLength)(random);
    QString entry;
    for (int i = 0; i < pieces; ++i) {
        const QString &piece = EntryPieces[pieceIndex(random)];
        if (entry.size() + piece.size() > maxLength)
            break;
        entry += piece;
    }
    return entry;
}

bool TCommaTextWriter::Chance(int oneIn)
{
    return std::uniform_int_distribution<int>(1, oneIn)(Random) == 1;
}

QString TCommaTextWriter::Pick(const QStringList &choices)
{
    return choices[std::uniform_int_distribution<qsizetype>(0, choices.size() - 1)(Random)];
}

void TCommaTextWriter::Add(const QString &entry)
{
    TForm form = CanGoBare(entry) && Chance(2) ? TForm::Bare : TForm::Quoted;
    const bool wantsBareEmpty = entry.isEmpty() && Chance(2);
    QString separator;
    if (Entries == 0)
        separator = Chance(2) ? QString() : Pick(Blanks);
    else if (Last == TForm::BareEmpty)
        separator = Pick(CommaSeparators);
    else if (Last == TForm::Quoted && form == TForm::Bare && Chance(6))
        separator = QString();  // a closing quote ends its entry by itself
    else
        separator = Chance(2) ? Pick(CommaSeparators) : Pick(BlankSeparators);
    // An empty entry needs a comma on either side, or the start of the text
    // before it: blanks alone would merge it away.
    if (wantsBareEmpty && (Entries == 0 || separator.contains(u',')))
        form = TForm::BareEmpty;
    Text += separator;
    if (form == TForm::Bare)
        Text += entry;
    else if (form == TForm::Quoted)
        Text += Quoted(entry);
    Last = form;
    ++Entries;
}

QString TCommaTextWriter::Finish()
{
    return Text + (Last == TForm::BareEmpty ? Pick(ClosingsAfterEmpty) : Pick(Closings));
}

QString PaddedWithBlanks(QString text, qsizetype length, std::mt19937 &random)
{
    std::uniform_int_distribution<int> blank(0, 2);
    while (text.size() < length)
        text += QStringLiteral(" \t\n")[blank(random)];
    return text;
}
