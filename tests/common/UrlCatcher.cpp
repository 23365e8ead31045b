/*
 * Registers itself with QDesktopServices for https alone; Qt calls the slot by name, so the string
 * must match it.
 */
#include "UrlCatcher.h"

#include <QDesktopServices>

TUrlCatcher::TUrlCatcher()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
}

TUrlCatcher::~TUrlCatcher()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TUrlCatcher::Open(const QUrl &url)
{
    Opened.append(url);
}
