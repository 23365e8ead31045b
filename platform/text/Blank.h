#pragma once

#include <QChar>

// A blank, for the comma-text parse and the spin edit's value alike: any
// character with a code from 1 to 32, control characters included. Code 0
// is no blank.
inline bool IsBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}
