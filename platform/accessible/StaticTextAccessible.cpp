/*
 * Adapts a link label to Qt's accessibility tree. The factory function wraps the widget in an
 * interface that holds no data of its own: name, description and state are read from the label at
 * every query, and a press is passed on to the label's Click().
 */
#include "StaticTextAccessible.h"

#include "AccessibleFactory.h"
#include "StaticText.h"

#include <QAccessibleWidget>

namespace {

class TStaticTextAccessible : public QAccessibleWidget {
public:
    explicit TStaticTextAccessible(TStaticText *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            // An explicit accessible name wins; the visible text stands in only while that name is
            // empty.
            return Link()->accessibleName().isEmpty() ? Link()->text() : Link()->accessibleName();
        case QAccessible::Description:
            return Link()->Address();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    // Pressing is the one action: the link takes no focus.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            Link()->Click();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // The cast holds because the constructor accepts nothing but a TStaticText.
    TStaticText *Link() const { return static_cast<TStaticText *>(widget()); }
};

}  // namespace

QAccessibleInterface *StaticTextInterface(const QString &className, QObject *object)
{
    return AccessibleInterfaceFor<TStaticText, TStaticTextAccessible>(className, object);
}
