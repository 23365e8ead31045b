// The comma-text parse of the display strings, on any text.
#include "Check.h"
#include "CommaText.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace {

bool IsBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// Every entry quoted, its quotes doubled, joined by commas: the one spelling
// that keeps any entry whole.
QString QuotedJoin(const QStringList &entries)
{
    QStringList quoted;
    for (QString entry : entries)
        quoted << u'"' + entry.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return quoted.join(u',');
}

QString WithoutSeparators(QString text)
{
    text.removeIf([](QChar c) { return c == u',' || IsBlank(c); });
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList entries = ParseCommaText(text);

    Check(ParseCommaText(QuotedJoin(entries)) == entries,
          "the entries, quoted and joined, parse back to the same list");

    // Without quotes nothing can hide a separator: the entries are exactly the
    // text's other characters, in order.
    if (!text.contains(u'"')) {
        for (const QString &entry : entries)
            Check(WithoutSeparators(entry) == entry, "an unquoted entry holds no blank or comma");
        Check(entries.join(QString()) == WithoutSeparators(text),
              "the unquoted entries keep every character but blanks and commas");
    }
    return 0;
}
