// The window as a screen reader finds it: every control in the accessible
// tree with its role and name, the link's press action, N and R as spin
// buttons, and a run's listing told in one notification.

#include "AccessibilityListener.h"
#include "Counter.h"
#include "UrlCatcher.h"
#include "WindowTestKit.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMetaEnum>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

namespace {

// One part of the window that a screen reader meets: a control, or the
// part of it that takes the focus.
struct TPart {
    const char *Name;
    QObject *(*Of)(const TForm1 &form);
};
// clang-format off
#define PART(expression)                                                                                     \
    (TPart{#expression, [](const TForm1 &form) -> QObject * { return form.expression; }})
// clang-format on

using TAction = void (*)(TForm1 &form);

QString RoleName(QAccessible::Role role)
{
    return QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
}

// Every object whose interface is reachable from the root by child links.
// A child that does not name its parent as parent, or is not found at its
// own index, is a broken link: a screen reader walking up or across from it
// would be lost. Those are listed in broken.
QList<QObject *> Reachable(QAccessibleInterface *root, QStringList &broken)
{
    QList<QObject *> found{root->object()};
    for (int k = 0; k < root->childCount(); ++k) {
        QAccessibleInterface *child = root->child(k);
        if (!child) {
            broken.append(QString("child %1 of %2 is missing").arg(k).arg(root->object()->objectName()));
            continue;
        }
        if (!child->parent() || child->parent()->object() != root->object() || root->indexOfChild(child) != k)
            broken.append(
                QString("child %1 of %2 does not lead back").arg(k).arg(root->object()->objectName()));
        found += Reachable(child, broken);
    }
    return found;
}

QAccessibleInterface *InterfaceOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The counter's readings, each taken with the number of events the listener
// had recorded by then: whether a notification came before the timer stopped.
class TEventCountingCounter : public TCounter {
public:
    explicit TEventCountingCounter(const TAccessibilityListener &listener) : Listener(listener) {}
    std::int64_t Reading() const override
    {
        EventsAtReading.append(Listener.Events().size());
        return TCounter::Reading();
    }
    mutable QList<qsizetype> EventsAtReading;

private:
    const TAccessibilityListener &Listener;
};

}  // namespace

class TstAccessibility : public TWindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlHasRoleAndName_data();
    void everyControlHasRoleAndName();
    void treeLinksLeadBack();
    void linkIsDescribedByItsAddress();
    void linkPressOpensTheAddressOnce();

    void spinValue_data();
    void spinValue();
    void spinBounds();
    void valueChangeOnEveryTextChange_data();
    void valueChangeOnEveryTextChange();
    void instructionFollowsN();

    void listingIsOneNotification_data();
    void listingIsOneNotification();
    void runEndedByExceptionEndsTheGroup();

private:
    std::unique_ptr<TAccessibilityListener> Listener;
};

void TstAccessibility::init()
{
    // On before the window is built, as under a running screen reader.
    Listener = std::make_unique<TAccessibilityListener>();
    OpenWindow();
    Listener->Clear();
}

void TstAccessibility::cleanup()
{
    QCOMPARE(Boxes->Texts(), QStringList());
    CloseWindow();
    Listener.reset();
}

void TstAccessibility::everyControlHasRoleAndName_data()
{
    QTest::addColumn<TPart>("part");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    const auto row = [](TPart part, QAccessible::Role role, const QString &name) {
        QTest::addRow("%s is %s \"%s\"", part.Name, qPrintable(RoleName(role)), qPrintable(name))
            << part << role << name;
    };
    row(PART(Label2), QAccessible::StaticText, "things taken");
    row(PART(Label3), QAccessible::StaticText, "at a time");
    row(PART(NLbl), QAccessible::StaticText, "6");
    row(PART(Label1), QAccessible::StaticText,
        "To display characters or strings instead of numbers, ernter ");
    row(PART(Label4), QAccessible::StaticText, " of them below separated by commas.");
    row(PART(Label5), QAccessible::StaticText, "then click a button.");
    row(PART(CountLbl), QAccessible::StaticText, "");
    row(PART(ComputeCBtn), QAccessible::Button, "Combinations");
    row(PART(ComputePBtn), QAccessible::Button, "Permutations");
    row(PART(TestComboPermutesBtn), QAccessible::Button, "Permutations (Test Combo Unit)");
    row(PART(TestComboCombosBtn), QAccessible::Button, "Combinations (Test Combo Unit)");
    row(PART(DisplayGrp), QAccessible::Grouping, "Display");
    row(PART(TranslateStrings), QAccessible::EditableText, "Display strings");
    row(PART(Memo1), QAccessible::EditableText, "Results");
    row(PART(NCount->Edit()), QAccessible::SpinBox, "N things taken");
    row(PART(NCount->UpButton()), QAccessible::Button, "Up");
    row(PART(NCount->DownButton()), QAccessible::Button, "Down");
    row(PART(RCount->Edit()), QAccessible::SpinBox, "R at a time");
    row(PART(RCount->UpButton()), QAccessible::Button, "Up");
    row(PART(RCount->DownButton()), QAccessible::Button, "Down");
    row(PART(StaticText1), QAccessible::Link,
        "CombiPerm, a program of the CombiPerm project: combiperm.example.org");
}

void TstAccessibility::everyControlHasRoleAndName()
{
    QFETCH(TPart, part);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QStringList broken;
    QObject *object = part.Of(*Form);
    QVERIFY(Reachable(InterfaceOf(Form.get()), broken).contains(object));
    QCOMPARE(RoleName(InterfaceOf(object)->role()), RoleName(role));
    QCOMPARE(InterfaceOf(object)->text(QAccessible::Name), name);
}

void TstAccessibility::treeLinksLeadBack()
{
    QStringList broken;
    Reachable(InterfaceOf(Form.get()), broken);
    QCOMPARE(broken, QStringList());
    // The link sits below the scrolled content, as on the screen.
    QAccessibleInterface *box = InterfaceOf(Form->ClientScroller);
    QAccessibleInterface *strip = InterfaceOf(Form->StaticText1)->parent();
    QCOMPARE(box->indexOfChild(strip), box->indexOfChild(InterfaceOf(Form->ClientScroller->viewport())) + 1);
}

void TstAccessibility::linkIsDescribedByItsAddress()
{
    QAccessibleInterface *link = InterfaceOf(Form->StaticText1);
    QCOMPARE(link->text(QAccessible::Description), Form->StaticText1->Address());
    QVERIFY(!link->state().focusable);
    QCOMPARE(link->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
}

void TstAccessibility::linkPressOpensTheAddressOnce()
{
    TUrlCatcher catcher;
    InterfaceOf(Form->StaticText1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(catcher.Opened, QList<QUrl>{QUrl(Form->StaticText1->Address())});
    QCOMPARE(Form->CountLbl->Caption(), QString());
}

void TstAccessibility::spinValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("a number is its value") << "7" << QVariant(7);
    QTest::newRow("out of range is not clamped") << "99" << QVariant(99);
    QTest::newRow("hex is read as the spin edit reads it") << "$A" << QVariant(10);
    QTest::newRow("empty has no value, not MinValue") << "" << QVariant();
    QTest::newRow("a sign alone has no value") << "-" << QVariant();
}

void TstAccessibility::spinValue()
{
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    for (QLineEdit *edit : {Form->NCount->Edit(), Form->RCount->Edit()}) {
        edit->setText(text);
        QCOMPARE(InterfaceOf(edit)->valueInterface()->currentValue(), value);
        QCOMPARE(InterfaceOf(edit)->text(QAccessible::Value), text);
    }
}

void TstAccessibility::spinBounds()
{
    QAccessibleValueInterface *n = InterfaceOf(Form->NCount->Edit())->valueInterface();
    QCOMPARE(n->minimumValue(), QVariant(1));
    QCOMPARE(n->maximumValue(), QVariant(10));
    // With N at 1, R's bounds are both 1: no bound applies, none is told.
    Form->NCount->setValue(1);
    QAccessibleValueInterface *r = InterfaceOf(Form->RCount->Edit())->valueInterface();
    QCOMPARE(r->minimumValue(), QVariant());
    QCOMPARE(r->maximumValue(), QVariant());
}

void TstAccessibility::valueChangeOnEveryTextChange_data()
{
    QTest::addColumn<TAction>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantList>("told");  // the values of N's value-change events
    const auto row = [](const char *name, TAction action, const QString &text, const QVariantList &told) {
        QTest::newRow(name) << action << text << told;
    };
    row("Up steps 6 to 7", [](TForm1 &form) { QTest::keyClick(form.NCount->Edit(), Qt::Key_Up); }, "7", {7});
    row("Down steps 6 to 5", [](TForm1 &form) { QTest::keyClick(form.NCount->Edit(), Qt::Key_Down); }, "5",
        {5});
    row("the up button steps 6 to 7",
        [](TForm1 &form) { QTest::mouseClick(form.NCount->UpButton(), Qt::LeftButton); }, "7", {7});
    row("Up at 10 changes nothing and tells nothing",
        [](TForm1 &form) {
            form.NCount->setValue(10);
            QTest::keyClick(form.NCount->Edit(), Qt::Key_Up);
        },
        "10", {10});
    row("typing a digit tells each text",
        [](TForm1 &form) {
            form.NCount->Edit()->end(false);
            QTest::keyClick(form.NCount->Edit(), Qt::Key_Backspace);
            QTest::keyClick(form.NCount->Edit(), Qt::Key_9);
        },
        "9", {QVariant(), 9});
    row("a write through the interface is clamped",
        [](TForm1 &form) {
            QAccessible::queryAccessibleInterface(form.NCount->Edit())->valueInterface()->setCurrentValue(99);
        },
        "10", {10});
}

void TstAccessibility::valueChangeOnEveryTextChange()
{
    QFETCH(TAction, action);
    QFETCH(QString, text);
    QFETCH(QVariantList, told);
    Form->NCount->Edit()->setFocus();
    Listener->Clear();
    action(*Form);
    QCOMPARE(Form->NCount->Text(), text);
    QVariantList values;
    for (const auto &event : Listener->About(Form->NCount->Edit(), {QAccessible::ValueChanged}))
        values.append(event.Value);
    QCOMPARE(values, told);
}

void TstAccessibility::instructionFollowsN()
{
    const QString instruction =
        "To display characters or strings instead of numbers, ernter %1 of them below "
        "separated by commas. then click a button.";
    QCOMPARE(InterfaceOf(Form->TranslateStrings)->text(QAccessible::Description), instruction.arg(6));
    Form->NCount->setValue(10);
    QCOMPARE(InterfaceOf(Form->TranslateStrings)->text(QAccessible::Description), instruction.arg(10));
}

void TstAccessibility::listingIsOneNotification_data()
{
    QTest::addColumn<TFormButton>("button");
    QTest::addColumn<int>("display");
    QTest::addColumn<bool>("listedBefore");  // the memo holds the permutations of 7 taken 5
    QTest::addColumn<QList<QAccessible::Event>>("told");
    // clang-format off
    QTest::newRow("a listing into an empty memo is one insertion")
        << &TForm1::ComputePBtn << 0 << false << QList{QAccessible::TextInserted};
    QTest::newRow("an engine run, which empties the memo again, is one insertion")
        << &TForm1::TestComboPermutesBtn << 0 << false << QList{QAccessible::TextInserted};
    QTest::newRow("a listing over another is one update")
        << &TForm1::ComputeCBtn << 0 << true << QList{QAccessible::TextUpdated};
    QTest::newRow("the same listing again changes nothing and tells nothing")
        << &TForm1::TestComboPermutesBtn << 0 << true << QList<QAccessible::Event>{};
    QTest::newRow("summary only over a listing is one removal")
        << &TForm1::TestComboCombosBtn << 1 << true << QList{QAccessible::TextRemoved};
    // clang-format on
}

void TstAccessibility::listingIsOneNotification()
{
    QFETCH(TFormButton, button);
    QFETCH(int, display);
    QFETCH(bool, listedBefore);
    QFETCH(QList<QAccessible::Event>, told);
    SetSizes(*Form, 7, 5);
    if (listedBefore)
        Click(Form->ComputePBtn);
    Form->DisplayGrp->setItemIndex(display);
    Listener->Clear();
    TEventCountingCounter counter(*Listener);
    SetPerformanceCounter(&counter);
    const auto restoreCounter = qScopeGuard([] { SetPerformanceCounter(nullptr); });
    Click(Button(button));

    QList<QAccessible::Event> types;
    qsizetype raisedAt = -1;
    for (qsizetype k = 0; k < Listener->Events().size(); ++k) {
        const auto &event = Listener->Events()[k];
        if (event.Object != Form->Memo1 || event.Type < QAccessible::TextCaretMoved
            || event.Type > QAccessible::TextUpdated)
            continue;
        types.append(event.Type);
        raisedAt = k;
        if (event.Type != QAccessible::TextRemoved)
            QCOMPARE(event.Text, Form->Memo1->toPlainText());
    }
    QCOMPARE(types, told);
    // Raised between the timer's start and stop: timed with the listing.
    QCOMPARE(counter.EventsAtReading.size(), 2);
    if (raisedAt >= 0) {
        QVERIFY(raisedAt >= counter.EventsAtReading[0]);
        QVERIFY(raisedAt < counter.EventsAtReading[1]);
    }
}

// R below 0, possible only with N at 1, fails in the run frame after the
// memo was emptied; the platform shows the error and the window goes on.
void TstAccessibility::runEndedByExceptionEndsTheGroup()
{
    Click(Form->ComputeCBtn);
    SetSizes(*Form, 1, -1);
    Listener->Clear();
    Click(Form->ComputeCBtn);
    QCOMPARE(Boxes->Texts(), QStringList{"Range check error"});
    Boxes->Seen.clear();
    QCOMPARE(Listener->About(Form->Memo1, {QAccessible::TextRemoved}).size(), 1);

    Listener->Clear();
    Form->Memo1->AppendLine("1");
    QCOMPARE(Listener->About(Form->Memo1, {QAccessible::TextInserted}).size(), 1);
}

WINDOW_TEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
