#pragma once

// Installs the program's accessible interfaces, for the controls that the
// toolkit's own describe wrongly or not at all: the memo, the spin edit, the
// scroll box and the link label. Call once the application object exists and
// before any widget does: the toolkit keeps the interface it first made for
// an object.
void InstallAccessibleInterfaces();
