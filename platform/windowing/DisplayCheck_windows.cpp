#include "DisplayCheck.h"

#include <QByteArray>
#include <QtGlobal>

// Windows always has its desktop: there is no display to look for. The
// platform is chosen here because the font engine is one of its arguments:
// FreeType draws the stand-in face at its 94 % width, where GDI keeps it
// nearly full width and the labels overrun their places.
void ChoosePlatformOrExit()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
}
