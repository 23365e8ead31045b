#include "AccessibleInterfaces.h"

#include "LineEditAccessible.h"
#include "MemoAccessible.h"
#include "ScrollBoxAccessible.h"
#include "SpinEditAccessible.h"
#include "StaticTextAccessible.h"

#include <QAccessible>

namespace {

// Each answers only for its own control, so the order does not matter.
QAccessibleInterface *ProgramInterface(const QString &className, QObject *object)
{
    for (const QAccessible::InterfaceFactory factory :
         {LineEditInterface, MemoInterface, ScrollBoxInterface, SpinEditInterface, StaticTextInterface}) {
        if (QAccessibleInterface *found = factory(className, object))
            return found;
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(ProgramInterface);
}
