#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// The client rectangle of a window `outer` in size, frame included, whose
// frame is `frame` thick on each side and whose outer rectangle is centred on
// `screen`: per axis the corner is (screen - outer) / 2, truncated toward
// zero and raised to 0, then offset by the screen's top-left corner.
QRect CentredClient(QRect screen, QSize outer, QMargins frame);

// Shows a top-level window for the first time with its frame centred on the
// primary screen, taking its size as it stands for the outer size. Where the
// window manager cannot tell the frame before the window appears, the window
// shows with no frame counted and is corrected once when the frame is known;
// afterwards it stays where the user puts it.
void ShowCentred(QWidget &window);
