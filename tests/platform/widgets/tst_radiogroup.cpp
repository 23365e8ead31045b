#include "DesignFontWindow.h"
#include "RadioGroup.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

const QStringList DisplayItems{QStringLiteral("All results (up to 1000)"),
                               QStringLiteral("Summary only (for timing studies)")};

QList<QRadioButton *> Buttons(const TRadioGroup &group)
{
    // The tests index this list by item number. findChildren() returns siblings in child order, so
    // that relies on the group adding its buttons in item order.
    return group.findChildren<QRadioButton *>();
}

}  // namespace

class TstRadioGroup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void itemsOneBelowTheOther();
    void itemsNamedByTheirPlace();
    void itemIndexFollowsChoice();
    void indexStoredBeforeItemsIsKept();
    void tabReachesChosenItemOnly();
    void arrowsMoveAndChoose();

private:
    // Owns the three widgets below through Qt's parent links; they are gone after cleanup().
    std::unique_ptr<QWidget> Window;
    QLineEdit *Before = nullptr;
    TRadioGroup *Group = nullptr;
    QLineEdit *After = nullptr;
};

void TstRadioGroup::init()
{
    Window = NewDesignFontWindow();
    Window->resize(300, 260);
    // Creation order sets the tab order: Before, then the group, then After.
    Before = new QLineEdit(Window.get());
    Before->setGeometry(16, 10, 100, 24);
    Group = new TRadioGroup(Window.get());
    Group->setTitle(QStringLiteral("Display"));
    Group->setGeometry(16, 72, 241, 97);
    Group->setItems(DisplayItems);
    Group->setItemIndex(0);
    After = new QLineEdit(Window.get());
    After->setGeometry(16, 200, 100, 24);
    Window->show();
    QVERIFY(QTest::qWaitForWindowActive(Window.get()));
}

void TstRadioGroup::cleanup()
{
    Window.reset();
}

void TstRadioGroup::itemsOneBelowTheOther()
{
    const QList<QRadioButton *> buttons = Buttons(*Group);
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons[0]->text(), DisplayItems[0]);
    QCOMPARE(buttons[1]->text(), DisplayItems[1]);
    QCOMPARE(buttons[0]->x(), buttons[1]->x());
    // QRect::bottom() is y + height - 1, the last pixel row of the upper button.
    QVERIFY(buttons[1]->y() >= buttons[0]->geometry().bottom());
    for (QRadioButton *button : buttons) {
        QVERIFY(Group->contentsRect().contains(button->geometry()));
        QVERIFY(button->width() >= button->sizeHint().width());  // text not clipped
    }
}

// The names a tool finds the items by, UI Automation's ids on Windows: each
// its own, again after the items change.
void TstRadioGroup::itemsNamedByTheirPlace()
{
    const auto names = [this] {
        QStringList found;
        for (const QRadioButton *button : Buttons(*Group))
            found.append(button->objectName());
        return found;
    };
    QCOMPARE(names(), QStringList({"Item0", "Item1"}));
    // The old buttons must be gone as soon as setItems() returns. If they were only scheduled for
    // deletion, five names would be found here instead of three.
    Group->setItems({"a", "b", "c"});
    QCOMPARE(names(), QStringList({"Item0", "Item1", "Item2"}));
}

void TstRadioGroup::itemIndexFollowsChoice()
{
    const QList<QRadioButton *> buttons = Buttons(*Group);
    QVERIFY(buttons[0]->isChecked());
    QCOMPARE(Group->ItemIndex(), 0);

    QTest::mouseClick(buttons[1], Qt::LeftButton);
    QCOMPARE(Group->ItemIndex(), 1);
    QVERIFY(!buttons[0]->isChecked());

    Group->setItemIndex(0);
    QVERIFY(buttons[0]->isChecked());
    QCOMPARE(Group->ItemIndex(), 0);

    // -1 means no choice. Radio buttons are exclusive by default and then ignore setChecked(false)
    // on the checked one, so clearing the choice takes more than that call.
    Group->setItemIndex(-1);
    QCOMPARE(Group->ItemIndex(), -1);
    QVERIFY(!buttons[0]->isChecked() && !buttons[1]->isChecked());
}

void TstRadioGroup::indexStoredBeforeItemsIsKept()
{
    TRadioGroup group;
    // No item 1 exists yet. The index has to be remembered and applied once the items arrive, so
    // that a form may store the two in either order.
    group.setItemIndex(1);
    group.setItems(DisplayItems);
    QCOMPARE(group.ItemIndex(), 1);
    QVERIFY(Buttons(group)[1]->isChecked());
}

void TstRadioGroup::tabReachesChosenItemOnly()
{
    // The second item is chosen because stopping at the first one would then show as a failure.
    Group->setItemIndex(1);
    Before->setFocus();
    QTest::keyClick(Before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Buttons(*Group)[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), After);
    // Going backwards must also land on the chosen item and not simply on the nearest one.
    QTest::keyClick(After, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Buttons(*Group)[1]);
}

void TstRadioGroup::arrowsMoveAndChoose()
{
    const QList<QRadioButton *> buttons = Buttons(*Group);
    buttons[0]->setFocus();
    // An arrow key moves the focus and the choice together, with no Space needed.
    QTest::keyClick(buttons[0], Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), buttons[1]);
    QCOMPARE(Group->ItemIndex(), 1);
    QTest::keyClick(buttons[1], Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), buttons[0]);
    QCOMPARE(Group->ItemIndex(), 0);
}

QTEST_MAIN(TstRadioGroup)
#include "tst_radiogroup.moc"
