/*
 * Constant answers behind the same two signatures, needing no xcb library.
 */
#include "XServerProbe.h"

bool XServerThere()
{
    return false;
}

std::optional<TXServerAdvice> XServerAdvice()
{
    return std::nullopt;
}
