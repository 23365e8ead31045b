/*
 * Parses the address as a QUrl and hands it to the desktop's handler.
 */
#include "UrlOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

void OpenUrl(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}
