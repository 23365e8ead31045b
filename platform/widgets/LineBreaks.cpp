/*
 * Replaces CR LF pairs before lone carriage returns, or each pair would become two line breaks.
 */
#include "LineBreaks.h"

QString WithLineFeeds(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}
