// The spin edit's value reader against properties of its reading rule, not a
// second reader: a text built from blanks, a sign, a base prefix and digits
// reads as the number it spells, and edits of any text (blanks before it, a
// sign, another hex prefix, a character after it) change its reading only as
// the rule says.
#include "Check.h"
#include "SpinText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using Reading = std::optional<std::int32_t>;

constexpr std::int64_t Int32Min = INT32_MIN;
constexpr std::int64_t Int32Max = INT32_MAX;
constexpr std::int64_t PastRange = Int32Max + 2;  // out of range with either sign
constexpr std::array HexPrefixes{u"$", u"x", u"X", u"0x", u"0X"};

bool IsBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}
bool IsSign(QChar c)
{
    return c == u'+' || c == u'-';
}
bool IsHexDigit(QChar c)
{
    return QStringLiteral("0123456789abcdefABCDEF").contains(c);
}
bool IsDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool IsNumberCharacter(QChar c)
{
    return IsHexDigit(c) || IsSign(c) || c == u'$' || c == u'x' || c == u'X';
}
bool StartsWithSign(const QString &text)
{
    return !text.isEmpty() && IsSign(text.front());
}

// Blanks and controls as \u escapes, so a failing text can be retyped.
std::string Visible(const QString &text)
{
    std::string shown;
    for (QChar c : text) {
        if (c.unicode() > 32 && c.unicode() < 127 && c != u'\\') {
            shown += char(c.unicode());
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c.unicode()));
            shown += escape;
        }
    }
    return shown;
}

std::string Shown(Reading reading)
{
    return reading ? std::to_string(*reading) : "no number";
}

void CheckReads(const QString &text, Reading expected, const char *property)
{
    const Reading read = ParseSpinText(text);
    if (read != expected)
        std::fprintf(stderr, "\"%s\" read %s, expected %s\n", Visible(text).c_str(), Shown(read).c_str(),
                     Shown(expected).c_str());
    Check(read == expected, property);
}

// Checks that text reads as reference does.
void CheckReadsAs(const QString &text, const QString &reference, const char *property)
{
    const Reading expected = ParseSpinText(reference);
    if (ParseSpinText(text) != expected)
        std::fprintf(stderr, "compared with \"%s\":\n", Visible(reference).c_str());
    CheckReads(text, expected, property);
}

Reading InRange(std::int64_t value)
{
    return value >= Int32Min && value <= Int32Max ? Reading(std::int32_t(value)) : std::nullopt;
}

// Magnitudes spread over every digit count, with the edges of the range
// (2^31 - 1 and 2^31, the largest positive and negative magnitude) made common.
std::uint64_t ConsumeMagnitude(FuzzedDataProvider &input)
{
    if (input.ConsumeBool())
        return std::uint64_t(Int32Max) + input.ConsumeIntegralInRange(-2, 2);
    return input.ConsumeIntegral<std::uint64_t>() >> input.ConsumeIntegralInRange(0, 63);
}

// A text put together from the rule's parts, which says its own value: the
// magnitude is known before it is written out.
struct SpelledNumber {
    QString Text;
    Reading Value;
};

SpelledNumber SpellNumber(FuzzedDataProvider &input)
{
    QString text;
    for (int blanks = input.ConsumeIntegralInRange(0, 3); blanks > 0; --blanks)
        text += QChar(input.ConsumeIntegralInRange<char16_t>(1, 32));
    const bool negative = input.ConsumeBool();
    if (negative || input.ConsumeBool())
        text += negative ? u'-' : u'+';
    const bool hex = input.ConsumeBool();
    const int base = hex ? 16 : 10;
    if (hex)
        text += QString::fromUtf16(input.PickValueInArray(HexPrefixes));
    if (input.ConsumeBool())
        return {text, std::nullopt};  // no digits

    text += QString(input.ConsumeIntegralInRange(0, 40), u'0');
    const std::uint64_t magnitude = ConsumeMagnitude(input);
    QString digits = QString::number(magnitude, base);
    const auto upperCase = input.ConsumeIntegral<std::uint64_t>();
    for (qsizetype i = 0; i < digits.size(); ++i)
        if ((upperCase >> (i % 64)) & 1)
            digits[i] = digits[i].toUpper();
    text += digits;

    // Zeros after the digits scale the magnitude; only whether it stays in
    // range matters, so it stops growing just past the range.
    std::int64_t value = std::int64_t(std::min<std::uint64_t>(magnitude, PastRange));
    for (int zeros = input.ConsumeIntegralInRange(0, 20); zeros > 0; --zeros) {
        text += u'0';
        value = std::min<std::int64_t>(value * base, PastRange);
    }

    if (input.ConsumeBool()) {
        const QChar after(input.ConsumeIntegral<char16_t>());
        const bool digitOfBase = hex ? IsHexDigit(after) : IsDecimalDigit(after);
        text += digitOfBase ? QChar(u' ') : after;
        return {text, std::nullopt};
    }
    return {text, InRange(negative ? -value : value)};
}

void CheckSpelledNumber(FuzzedDataProvider &input)
{
    const SpelledNumber number = SpellNumber(input);
    CheckReads(number.Text, number.Value,
               "blanks, a sign, a prefix and digits read as their number when it fits 32 bits; "
               "no digits, or anything after them, read as no number");
}

void CheckBlanksBefore(const QString &text, const QString &trimmed, QChar blank)
{
    CheckReadsAs(trimmed, text, "leading blanks do not change the reading");
    CheckReadsAs(blank + text, text, "a blank put before the text does not change the reading");
}

void CheckEnd(const QString &text, QChar blank)
{
    if (!text.isEmpty() && !IsHexDigit(text.back()))
        CheckReads(text, std::nullopt, "a text that does not end in a digit is no number");
    CheckReads(text + blank, std::nullopt, "a text with a blank after it is no number");
}

// Below, trimmed is the text without its leading blanks.

void CheckCharacters(const QString &trimmed)
{
    if (!std::all_of(trimmed.begin(), trimmed.end(), IsNumberCharacter))
        CheckReads(trimmed, std::nullopt,
                   "any character but a sign, a prefix or an ASCII digit makes no number");
}

void CheckSign(const QString &trimmed)
{
    const bool hasSign = StartsWithSign(trimmed);
    CheckReads(u'+' + trimmed, hasSign ? std::nullopt : ParseSpinText(trimmed),
               "a plus sign keeps the value; a second sign makes no number");
    if (hasSign)
        return;
    const Reading value = ParseSpinText(trimmed);
    const Reading negated = ParseSpinText(u'-' + trimmed);
    if (value)
        CheckReads(u'-' + trimmed, InRange(-std::int64_t(*value)), "a minus sign negates the value");
    else if (negated)
        CheckReads(u'-' + trimmed, std::int32_t(Int32Min),
                   "only -2147483648 is a number whose unsigned text is none");
}

// Every hex prefix reads the same digits the same way, and a digit string
// is worth at least as much in hex as in decimal.
void CheckHexPrefixes(const QString &trimmed)
{
    const bool hasSign = StartsWithSign(trimmed);
    const QString sign = hasSign ? trimmed.first(1) : QString();
    const QString digits = hasSign ? trimmed.sliced(1) : trimmed;
    const QString dollar = sign + u'$' + digits;
    for (const char16_t *prefix : HexPrefixes)
        CheckReadsAs(sign + QString::fromUtf16(prefix) + digits, dollar, "every hex prefix reads alike");

    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), IsDecimalDigit))
        return;
    const Reading hex = ParseSpinText(dollar);
    const Reading decimal = ParseSpinText(sign + digits);
    const bool worthNoMore =
        !hex || (decimal && std::abs(std::int64_t(*decimal)) <= std::abs(std::int64_t(*hex)));
    if (!worthNoMore)
        std::fprintf(stderr, "\"%s\" read %s, \"%s\" read %s\n", Visible(sign + digits).c_str(),
                     Shown(decimal).c_str(), Visible(dollar).c_str(), Shown(hex).c_str());
    Check(worthNoMore, "decimal digits are worth no more than in hex");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The input is a text to edit; its bytes also choose the parts of a number.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString trimmed = text;
    trimmed.remove(0, std::find_if_not(text.begin(), text.end(), IsBlank) - text.begin());
    FuzzedDataProvider parts(data, size);
    const QChar blank(parts.ConsumeIntegralInRange<char16_t>(1, 32));

    CheckBlanksBefore(text, trimmed, blank);
    CheckEnd(text, blank);
    CheckCharacters(trimmed);
    CheckSign(trimmed);
    CheckHexPrefixes(trimmed);
    CheckSpelledNumber(parts);
    return 0;
}
