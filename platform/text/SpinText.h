#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

// Reads a spin edit's text as a signed 32-bit number: optional leading
// blanks (codes 1..32), an optional sign, then ASCII decimal digits, or hex
// digits after "$", "x" or "0x" (either case), and nothing after. Empty when
// the text is anything else or the number lies outside the 32-bit range.
std::optional<std::int32_t> ParseSpinText(QStringView text);
