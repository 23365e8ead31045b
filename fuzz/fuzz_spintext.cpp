// The spin edit's value reader against a reference written from its reading
// rule: leading blanks (codes 1..32), an optional sign, then ASCII decimal
// digits, or hex digits after "$", "x" or "0x" in either case, and nothing
// after; a number outside the signed 32-bit range is no number.
#include "Check.h"
#include "SpinEdit.h"

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

// The digit's value in the base, or -1 when it is no digit of it.
int DigitValue(char16_t c, int base)
{
    int value = -1;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value < base ? value : -1;
}

std::optional<std::int32_t> ReferenceRead(std::u16string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] >= 1 && text[i] <= 32)
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';

    int base = 10;
    const auto rest = text.substr(i);
    if (rest.starts_with(u'$') || rest.starts_with(u'x') || rest.starts_with(u'X')) {
        base = 16;
        i += 1;
    } else if (rest.starts_with(u"0x") || rest.starts_with(u"0X")) {
        base = 16;
        i += 2;
    }
    if (i == text.size())
        return std::nullopt;  // no digits

    // Saturates just past the range, so long texts cannot overflow it.
    constexpr std::int64_t pastRange = std::int64_t(1) << 32;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            return std::nullopt;
        magnitude = std::min(magnitude * base + digit, pastRange);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return std::int32_t(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::u16string_view units(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()));

    const std::optional<std::int32_t> read = ParseSpinText(text);
    const std::optional<std::int32_t> expected = ReferenceRead(units);
    if (read != expected)
        std::fprintf(stderr, "text \"%s\": read %s%d, expected %s%d\n", text.toUtf8().constData(),
                     read ? "" : "no number ", read.value_or(0), expected ? "" : "no number ",
                     expected.value_or(0));
    Check(read == expected, "the reader agrees with the reading rule");
    return 0;
}
