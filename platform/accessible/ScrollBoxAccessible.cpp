/*
 * Presents a scroll box to assistive technology with its foot strip among the children. Counting,
 * fetching and finding a child all go through one list, built afresh on each call, so they agree
 * while visibility stays the same.
 */
#include "ScrollBoxAccessible.h"

#include "AccessibleFactory.h"
#include "ScrollBox.h"

#include <QAccessibleWidget>
#include <QScrollBar>

namespace {

// The children in the order they stand: the viewport, the foot strip below
// it, then the scroll bars and the corner as the toolkit lists them.
class TScrollBoxAccessible : public QAccessibleWidget {
public:
    explicit TScrollBoxAccessible(TScrollBox *box) : QAccessibleWidget(box, QAccessible::Client) {}

    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QWidgetList children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(Children().indexOf(child->object())) : -1;
    }

private:
    // Hidden bars are left out, so indices shift: the vertical bar's entry is 2 when it shows
    // alone, 3 when the horizontal one shows too.
    QWidgetList Children() const
    {
        const auto *box = static_cast<TScrollBox *>(widget());
        QWidgetList children{box->viewport(), box->FootStrip()};
        for (const QScrollBar *bar : {box->horizontalScrollBar(), box->verticalScrollBar()}) {
            // The scroll area wraps each bar in a container widget; that container is the child
            // listed, so indexOfChild gives -1 for the bar itself.
            if (bar->isVisible())
                children.append(bar->parentWidget());
        }
        if (box->cornerWidget() && box->cornerWidget()->isVisible())
            children.append(box->cornerWidget());
        return children;
    }
};

}  // namespace

QAccessibleInterface *ScrollBoxInterface(const QString &className, QObject *object)
{
    return AccessibleInterfaceFor<TScrollBox, TScrollBoxAccessible>(className, object);
}
