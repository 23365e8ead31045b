#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// Top-left corner that centres a window of the given outer size on a screen:
// (screen - window) / 2 per axis, truncated toward zero, never negative.
QPoint CentredPosition(QSize screen, QSize window);

// Shows a top-level window centred on the primary screen. Called once at its
// first showing; afterwards the window stays where the user puts it.
void ShowCentred(QWidget &window);
