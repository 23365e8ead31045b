#pragma once

#include <QString>

// Stored texts break lines with a carriage return (code 13); Qt's widgets
// break them with a line feed.
QString WithLineFeeds(const QString &text);
