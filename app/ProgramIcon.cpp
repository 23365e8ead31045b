#include "ProgramIcon.h"

#include <QImageReader>
#include <QPixmap>

QIcon ProgramIcon()
{
    // Read as the PNG it is: left to find the format itself, the reader
    // loads every image format plugin to ask whether it can read the file,
    // half a millisecond of each start.
    QImageReader reader(QStringLiteral(":/icons/combiperm.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}
