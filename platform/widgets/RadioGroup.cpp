#include "RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent), Group(new QButtonGroup(this))
{
    auto *column = new QVBoxLayout(this);
    // The design's items run almost the group's full width: the style's
    // inset would clip "Summary only (for timing studies)".
    const QMargins inset = column->contentsMargins();
    column->setContentsMargins(6, inset.top(), 2, inset.bottom());
    connect(Group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            Index = id;
        else if (Index == id)
            Index = -1;
        UpdateTabStop();
    });
}

void TRadioGroup::setItems(const QStringList &items)
{
    const int chosen = Index;
    for (QAbstractButton *button : Group->buttons())
        delete button;
    Texts = items;
    for (int i = 0; i < Texts.size(); ++i) {
        auto *button = new QRadioButton(Texts[i], this);
        // Named by its place: a tool driving the window finds it by that
        // name (on Windows, UI Automation's id of it).
        button->setObjectName(QStringLiteral("Item%1").arg(i));
        Group->addButton(button, i);
        layout()->addWidget(button);
    }
    Index = -1;
    setItemIndex(chosen);  // kept while it still names an item
}

void TRadioGroup::setItemIndex(int index)
{
    if (Texts.isEmpty()) {  // a stored index may come before the items
        Index = index;
        return;
    }
    if (QAbstractButton *button = Group->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its last checked button.
    if (QAbstractButton *checked = Group->checkedButton()) {
        Group->setExclusive(false);
        checked->setChecked(false);
        Group->setExclusive(true);
    }
    UpdateTabStop();
}

// Tab reaches the chosen button only (the first when none is chosen); the
// arrow keys move between the buttons and choose as they go.
void TRadioGroup::UpdateTabStop()
{
    QAbstractButton *stop = Index >= 0 ? Group->button(Index) : Group->button(0);
    for (QAbstractButton *button : Group->buttons())
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}
