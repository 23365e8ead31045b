/*
 * Loads each .ttf file from the fonts folder into the font database; a missing folder lists no
 * files, so nothing is registered.
 */
#include "StandInFace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

void RegisterStandInFace()
{
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

QFont::HintingPreference StandInHinting()
{
    return QFont::PreferVerticalHinting;
}
