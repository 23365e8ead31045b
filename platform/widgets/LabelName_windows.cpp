#include "LabelName.h"

#include <QLabel>
#include <QString>

// UI Automation gives the name as one string, in which a screen reader runs
// a raw line break's two lines together.
void NameAsSpoken(QLabel &label, const QString &spoken)
{
    label.setAccessibleName(spoken);
}
