#pragma once

#include <QIcon>

// The program's icon, for its windows: the PNG in the program's resources.
QIcon ProgramIcon();
