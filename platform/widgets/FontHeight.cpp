#include "FontHeight.h"

#include <QFont>
#include <QFontInfo>
#include <QWidget>

int FontHeightOf(const QWidget &widget)
{
    // A font given in points has no pixel size of its own; report the one shown.
    const int pixels = widget.font().pixelSize();
    return -(pixels > 0 ? pixels : QFontInfo(widget.font()).pixelSize());
}

void SetFontHeight(QWidget &widget, int height)
{
    if (height == 0)
        return;
    // Negating through the unsigned type keeps INT_MIN defined.
    const unsigned pixels = height < 0 ? 0u - unsigned(height) : unsigned(height);
    QFont font = widget.font();
    font.setPixelSize(int(qMin(pixels, unsigned(QWIDGETSIZE_MAX))));
    widget.setFont(font);
}
