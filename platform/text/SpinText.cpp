/*
 * Parses in a single pass over one index: blanks, sign, base prefix, then digits, giving up at the
 * first character that does not fit.
 */
#include "SpinText.h"

#include "Blank.h"

#include <limits>

namespace {

// The digit's value in the base, or -1; ASCII digits only.
int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int digit = -1;
    if (u >= u'0' && u <= u'9')
        digit = u - u'0';
    else if (u >= u'a' && u <= u'f')
        digit = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        digit = u - u'A' + 10;
    // This also turns away letters in base 10: 'a' counts as 10, which is not below the base.
    return digit < base ? digit : -1;
}

bool IsX(QChar c)
{
    return c == u'x' || c == u'X';
}

}  // namespace

std::optional<std::int32_t> ParseSpinText(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    int base = 10;
    if (i < text.size() && (text[i] == u'$' || IsX(text[i]))) {
        base = 16;
        i += 1;
    } else if (i + 1 < text.size() && text[i] == u'0' && IsX(text[i + 1])) {
        base = 16;
        i += 2;
    }
    // A sign or a prefix alone, such as "-" or "$", has no digits and is no number.
    if (i == text.size())
        return std::nullopt;

    // The negative side reaches one further: 2147483648 passes only after a minus sign.
    const std::int64_t limit = negative ? -std::int64_t(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is.
        if (magnitude > limit)
            return std::nullopt;
    }
    return std::int32_t(negative ? -magnitude : magnitude);
}
