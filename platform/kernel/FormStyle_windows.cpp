#include "FormStyle.h"

#include <QApplication>
#include <QLatin1String>
#include <QStyle>

void KeepFormStyle()
{
    // Qt 6.8 picks windows11 on Windows 11; Qt 6.4 has no such style. It
    // draws arrows and marks from a face only Windows 11 has, narrows the
    // scroll bars and turns dark with the system, so the form would not look
    // or measure as stored. The Vista style, every other choice of both Qts,
    // stays light in dark mode.
    if (QApplication::style()->name() == QLatin1String("windows11"))
        QApplication::setStyle(QStringLiteral("windowsvista"));
}
