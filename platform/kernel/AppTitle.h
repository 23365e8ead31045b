#pragma once

#include <QString>

// A program file's name without its folder, cut at its first full stop, every
// character after the first in lower case: "/opt/CombiPerm.bin" gives "Combiperm".
QString ApplicationTitleFromPath(const QString &programFile);

// The title of this program, from its own file name. Captions every message box.
QString ApplicationTitle();
