/*
 * Hands the parsed address to the desktop's handler; owner is unused.
 */
#include "UrlOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

void OpenUrl([[maybe_unused]] QWidget *owner, const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}
