/*
 * Rethrows the exception in flight to learn its type, then shows its message as UTF-8.
 */
#include "EventDispatch.h"

#include "MessageBoxes.h"

#include <exception>

void ShowHandledException()
{
    try {
        throw;
    } catch (const std::exception &error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown error"));
    }
}
