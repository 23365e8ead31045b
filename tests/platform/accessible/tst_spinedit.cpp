// The spin edit as a screen reader finds it: the control a spin button whose
// value is Value as the program reads it, within bounds that are always
// numbers, whose increase and decrease step as Up and Down do, whose one
// child is its unnamed edit, and a value change told for every change of the
// text, and only then.

#include "AccessibilityListener.h"
#include "CharacterPoints.h"
#include "SpinEdit.h"
#include "accessible/AccessibleInterfaces.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <limits>
#include <memory>

namespace {

using TAction = void (*)(TSpinEdit &spin);

constexpr int Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr int Int32Min = std::numeric_limits<std::int32_t>::min();

QAccessibleInterface *InterfaceOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

}  // namespace

class TstSpinEditAccessible : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void value_data();
    void value();
    void bounds_data();
    void bounds();
    void steps_data();
    void steps();
    void onlyTheEditIsAChild();
    void charactersLieWhereTheyShow_data();
    void charactersLieWhereTheyShow();
    void valueChangeOnEveryTextChange_data();
    void valueChangeOnEveryTextChange();
    void editsAndEntryTellNoCaretMove_data();
    void editsAndEntryTellNoCaretMove();
    void nothingToldWithoutAScreenReader();

private:
    std::unique_ptr<TAccessibilityListener> Listener;
    std::unique_ptr<QWidget> Window;
    TSpinEdit *Spin = nullptr;
};

// As the program's application object does, before any widget exists.
void TstSpinEditAccessible::initTestCase()
{
    InstallAccessibleInterfaces();
}

// A spin edit as N stands at start-up: from 1 to 10, at 6, focused.
void TstSpinEditAccessible::init()
{
    QLocale::setDefault(QLocale::c());
    // On before the control is built, as under a running screen reader.
    Listener = std::make_unique<TAccessibilityListener>();
    Window = std::make_unique<QWidget>();
    Window->resize(240, 80);
    Spin = new TSpinEdit(Window.get());
    Spin->setGeometry(24, 24, 33, 26);
    Spin->setMaxValue(10);
    Spin->setMinValue(1);
    Spin->setValue(6);
    Window->show();
    QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    Spin->setFocus();
    Listener->Clear();
}

void TstSpinEditAccessible::cleanup()
{
    Window.reset();
    Listener.reset();
}

void TstSpinEditAccessible::value_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("a number is its value") << "7" << QVariant(7);
    QTest::newRow("out of range is not clamped") << "99" << QVariant(99);
    QTest::newRow("hex is read as the spin edit reads it") << "$A" << QVariant(10);
    QTest::newRow("empty is MinValue, as the program reads it") << "" << QVariant(1);
    QTest::newRow("a sign alone is MinValue") << "-" << QVariant(1);
}

// The text interface gives the text as it stands.
void TstSpinEditAccessible::value()
{
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    Spin->Edit()->setText(text);
    QCOMPARE(InterfaceOf(Spin)->valueInterface()->currentValue(), value);
    QCOMPARE(InterfaceOf(Spin)->text(QAccessible::Value), text);
    QAccessibleTextInterface *shown = InterfaceOf(Spin)->textInterface();
    QCOMPARE(shown->text(0, shown->characterCount()), text);
}

void TstSpinEditAccessible::bounds_data()
{
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<QVariant>("minimum");
    QTest::addColumn<QVariant>("maximum");
    // clang-format off
    QTest::newRow("MinValue and MaxValue") << 1 << 10 << QVariant(1) << QVariant(10);
    QTest::newRow("equal bounds, as R's when N is 1: none applies, the 32-bit range is told")
        << 1 << 1 << QVariant(Int32Min) << QVariant(Int32Max);
    // clang-format on
}

void TstSpinEditAccessible::bounds()
{
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QFETCH(QVariant, minimum);
    QFETCH(QVariant, maximum);
    Spin->setMinValue(minValue);
    Spin->setMaxValue(maxValue);
    QAccessibleValueInterface *value = InterfaceOf(Spin)->valueInterface();
    QCOMPARE(value->minimumValue(), minimum);
    QCOMPARE(value->maximumValue(), maximum);
}

void TstSpinEditAccessible::steps_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    const QString increase = QAccessibleActionInterface::increaseAction();
    const QString decrease = QAccessibleActionInterface::decreaseAction();
    // clang-format off
    QTest::newRow("increase steps 6 to 7") << "6" << increase << "7";
    QTest::newRow("decrease steps 6 to 5") << "6" << decrease << "5";
    QTest::newRow("increase at 10 stays") << "10" << increase << "10";
    QTest::newRow("increase above the maximum clamps, as Up does") << "99" << increase << "10";
    QTest::newRow("increase from empty steps from MinValue") << "" << increase << "2";
    QTest::newRow("decrease from empty gives MinValue") << "" << decrease << "1";
    // clang-format on
}

void TstSpinEditAccessible::steps()
{
    QFETCH(QString, start);
    QFETCH(QString, action);
    QFETCH(QString, text);
    Spin->Edit()->setText(start);
    QAccessibleActionInterface *actions = InterfaceOf(Spin)->actionInterface();
    // Listed by the interface itself, so the toolkit does not add its own.
    QVERIFY(actions->actionNames().contains(action));
    actions->doAction(action);
    QCOMPARE(Spin->Text(), text);
}

// The arrow buttons are the mouse's: the tree holds the control and its
// edit, an unnamed part with no text of its own and no focus, on Windows
// marked to be left out.
void TstSpinEditAccessible::onlyTheEditIsAChild()
{
    QAccessibleInterface *spin = InterfaceOf(Spin);
    QCOMPARE(spin->childCount(), 1);
    QAccessibleInterface *edit = spin->child(0);
    QCOMPARE(edit->object(), Spin->Edit());
    QCOMPARE(spin->indexOfChild(edit), 0);
    QCOMPARE(edit->parent()->object(), Spin);
    QCOMPARE(edit->role(), QAccessible::Client);
    QCOMPARE(edit->text(QAccessible::Name), QString());
    QVERIFY(!edit->textInterface());
    QVERIFY(spin->state().focused);
    QVERIFY(!edit->state().focused);
    // Left out of UI Automation's tree, where it would be an unnamed group.
    QCOMPARE(edit->state().invisible, QSysInfo::productType() == "windows");
    for (QToolButton *button : {Spin->UpButton(), Spin->DownButton()})
        QCOMPARE(spin->indexOfChild(InterfaceOf(button)), -1);
}

void TstSpinEditAccessible::charactersLieWhereTheyShow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::newRow("one digit, caret after it") << "6" << 1;
    QTest::newRow("two digits, caret between them") << "10" << 1;
    QTest::newRow("two digits, caret before them") << "10" << 0;
}

// Each character's rectangle lies inside the edit, on the row the control
// stands on, and points at its edges and middle map back to it.
void TstSpinEditAccessible::charactersLieWhereTheyShow()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    Spin->Edit()->setText(text);
    Spin->Edit()->setCursorPosition(caret);
    QAccessibleTextInterface *shown = InterfaceOf(Spin)->textInterface();
    const QRect edit(Spin->Edit()->mapToGlobal(QPoint(0, 0)), Spin->Edit()->size());
    for (int offset = 0; offset < text.size(); ++offset) {
        const QRect character = shown->characterRect(offset);
        QVERIFY(edit.contains(character));
        QCOMPARE(character.center().y(), edit.center().y());
    }
    const QStringList faults = CharacterPointFaults(shown, 0, int(text.size()));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TstSpinEditAccessible::valueChangeOnEveryTextChange_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<TAction>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantList>("told");  // the values of the edit's value-change events
    const auto row = [](const char *name, int start, TAction action, const QString &text,
                        const QVariantList &told) {
        QTest::newRow(name) << start << action << text << told;
    };
    row("Up steps 6 to 7", 6, [](TSpinEdit &spin) { QTest::keyClick(&spin, Qt::Key_Up); }, "7", {7});
    row("Down steps 6 to 5", 6, [](TSpinEdit &spin) { QTest::keyClick(&spin, Qt::Key_Down); }, "5", {5});
    row("the up button steps 6 to 7", 6,
        [](TSpinEdit &spin) { QTest::mouseClick(spin.UpButton(), Qt::LeftButton); }, "7", {7});
    row("Up at 10 changes nothing and tells nothing", 10,
        [](TSpinEdit &spin) { QTest::keyClick(&spin, Qt::Key_Up); }, "10", {});
    row("typing a digit tells each text's value, the empty one's as MinValue", 6,
        [](TSpinEdit &spin) {
            spin.Edit()->end(false);
            QTest::keyClick(&spin, Qt::Key_Backspace);
            QTest::keyClick(&spin, Qt::Key_9);
        },
        "9", {1, 9});
    row("a write through the interface is clamped", 6,
        [](TSpinEdit &spin) { InterfaceOf(&spin)->valueInterface()->setCurrentValue(99); }, "10", {10});
    row("a replacement through the text interface tells its value", 6,
        [](TSpinEdit &spin) { InterfaceOf(&spin)->editableTextInterface()->replaceText(0, 1, "8"); }, "8",
        {8});
    row("a deletion through the text interface tells the empty text's value", 6,
        [](TSpinEdit &spin) { InterfaceOf(&spin)->editableTextInterface()->deleteText(0, 1); }, "", {1});
    row("the increase action tells the step", 6,
        [](TSpinEdit &spin) {
            InterfaceOf(&spin)->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        },
        "7", {7});
}

void TstSpinEditAccessible::valueChangeOnEveryTextChange()
{
    QFETCH(int, start);
    QFETCH(TAction, action);
    QFETCH(QString, text);
    QFETCH(QVariantList, told);
    Spin->setValue(start);
    Listener->Clear();
    action(*Spin);
    QCOMPARE(Spin->Text(), text);
    QVariantList values;
    for (const auto &event : Listener->About(Spin, {QAccessible::ValueChanged}))
        values.append(event.Value);
    QCOMPARE(values, told);
    // Told about the control only: the edit is no spin button.
    QCOMPARE(Listener->About(Spin->Edit(), {QAccessible::ValueChanged}).size(), 0);
}

void TstSpinEditAccessible::editsAndEntryTellNoCaretMove_data()
{
    QTest::addColumn<bool>("selected");  // the text selected before
    QTest::addColumn<TAction>("action");
    QTest::newRow("entering by Tab") << false << TAction([](TSpinEdit &spin) {
        spin.clearFocus();
        spin.setFocus(Qt::TabFocusReason);
    });
    QTest::newRow("leaving after entering by Tab")
        << true << TAction([](TSpinEdit &spin) { spin.clearFocus(); });
    QTest::newRow("typing a digit") << false
                                    << TAction([](TSpinEdit &spin) { QTest::keyClick(&spin, Qt::Key_1); });
    QTest::newRow("BackSpace") << false
                               << TAction([](TSpinEdit &spin) { QTest::keyClick(&spin, Qt::Key_Backspace); });
    QTest::newRow("typing over the selection")
        << true << TAction([](TSpinEdit &spin) { QTest::keyClick(&spin, Qt::Key_8); });
    QTest::newRow("Up from 9 to 10") << false
                                     << TAction([](TSpinEdit &spin) { QTest::keyClick(&spin, Qt::Key_Up); });
}

// A reader hears an edit by its value and an entry by the focus: the caret
// and selection they leave are not told, so not heard twice. The next move
// is told again.
void TstSpinEditAccessible::editsAndEntryTellNoCaretMove()
{
    QFETCH(bool, selected);
    QFETCH(TAction, action);
    Spin->setValue(9);
    Spin->Edit()->end(false);
    if (selected) {
        Spin->clearFocus();
        Spin->setFocus(Qt::TabFocusReason);
    }
    QCOMPARE(Spin->Edit()->hasSelectedText(), selected);
    Listener->Clear();
    action(*Spin);
    QCOMPARE(Listener->About(Spin, {QAccessible::TextCaretMoved, QAccessible::TextSelectionChanged}).size(),
             0);
    Spin->setFocus();
    Spin->Edit()->setText("10");
    QTest::keyClick(Spin, Qt::Key_Home);
    QCOMPARE(Listener->About(Spin, {QAccessible::TextCaretMoved}).size(), 1);
}

// With no screen reader the control raises nothing of its own, typing
// and stepping included.
void TstSpinEditAccessible::nothingToldWithoutAScreenReader()
{
    Listener.reset();
    const TAccessibilityListener off(false);
    QVERIFY(!QAccessible::isActive());
    Spin->Edit()->setCursorPosition(1);
    for (const int key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Up, Qt::Key_7})
        QTest::keyClick(Spin, Qt::Key(key));
    QTest::keyClick(Spin, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(Spin->Text(), "77");
    QCOMPARE(
        off.About(Spin,
                  {QAccessible::TextCaretMoved, QAccessible::TextSelectionChanged, QAccessible::ValueChanged})
            .size(),
        0);
}

QTEST_MAIN(TstSpinEditAccessible)
#include "tst_spinedit.moc"
