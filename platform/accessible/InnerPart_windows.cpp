#include "InnerPart.h"

// The toolkit's UI Automation bridge leaves an invisible child out of its
// tree; listed, the part would be an unnamed group a reader walks into.
void MarkInnerPart(QAccessible::State &state)
{
    state.invisible = true;
}
