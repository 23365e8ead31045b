// The window as a screen reader finds it: every control in the accessible
// tree with its role and name, the link's press action, N and R as spin
// buttons, a run's listing told in one notification with the caret on its
// first line, and its summary told as a notification after the run.

#include "AccessibilityListener.h"
#include "Counter.h"
#include "UrlCatcher.h"
#include "WindowTestKit.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMetaEnum>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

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
    void noStepButtonCanBeReached();
    void linkIsDescribedByItsAddress();
    void linkPressOpensTheAddressOnce();

    void instructionFollowsN();
    void caretMovesInNAndRAreTheControls_data();
    void caretMovesInNAndRAreTheControls();

    void listingIsOneNotification_data();
    void listingIsOneNotification();
    void runEndedByExceptionEndsTheListing();
    void emptiedMemoIsToldBeforeTheCountMessage();
    void runLeavesTheCaretOnTheFirstResultLine_data();
    void runLeavesTheCaretOnTheFirstResultLine();
    void runEndsWithItsSummaryAsANotification_data();
    void runEndsWithItsSummaryAsANotification();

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
    QTest::addColumn<TFormControl>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    const auto row = [](TFormControl control, QAccessible::Role role, const QString &name) {
        QTest::addRow("%s is %s \"%s\"", control.Name, qPrintable(RoleName(role)), qPrintable(name))
            << control << role << name;
    };
    row(FORM_CONTROL(Label2), QAccessible::StaticText, "things taken");
    row(FORM_CONTROL(Label3), QAccessible::StaticText, "at a time");
    row(FORM_CONTROL(NLbl), QAccessible::StaticText, "6");
    row(FORM_CONTROL(Label1), QAccessible::StaticText,
        "To display characters or strings instead of numbers, ernter ");
    row(FORM_CONTROL(Label4), QAccessible::StaticText, " of them below separated by commas.");
    row(FORM_CONTROL(Label5), QAccessible::StaticText, "then click a button.");
    row(FORM_CONTROL(CountLbl), QAccessible::StaticText, "");
    row(FORM_CONTROL(ComputeCBtn), QAccessible::Button, "Combinations");
    row(FORM_CONTROL(ComputePBtn), QAccessible::Button, "Permutations");
    row(FORM_CONTROL(TestComboPermutesBtn), QAccessible::Button, "Permutations (Test Combo Unit)");
    row(FORM_CONTROL(TestComboCombosBtn), QAccessible::Button, "Combinations (Test Combo Unit)");
    row(FORM_CONTROL(DisplayGrp), QAccessible::Grouping, "Display");
    row(FORM_CONTROL(TranslateStrings), QAccessible::EditableText, "Display strings");
    row(FORM_CONTROL(Memo1), QAccessible::EditableText, "Results");
    row(FORM_CONTROL(NCount), QAccessible::SpinBox, "N things taken");
    row(FORM_CONTROL(RCount), QAccessible::SpinBox, "R at a time");
    row(FORM_CONTROL(StaticText1), QAccessible::Link,
        "CombiPerm, a program of the CombiPerm project: combiperm.example.org");
}

void TstAccessibility::everyControlHasRoleAndName()
{
    QFETCH(TFormControl, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QStringList broken;
    QObject *object = control.Of(*Form);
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

// The spin edits' arrow buttons are the mouse's: flat review reads the top
// row as it shows, with no "Up" or "Down" in it.
void TstAccessibility::noStepButtonCanBeReached()
{
    QStringList broken;
    const QList<QObject *> reachable = Reachable(InterfaceOf(Form.get()), broken);
    for (const TSpinEdit *spin : {Form->NCount, Form->RCount}) {
        QVERIFY(!reachable.contains(spin->UpButton()));
        QVERIFY(!reachable.contains(spin->DownButton()));
    }
    for (QObject *object : reachable) {
        const QString name = InterfaceOf(object)->text(QAccessible::Name);
        QVERIFY2(name != "Up" && name != "Down", qPrintable(object->objectName()));
    }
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

void TstAccessibility::instructionFollowsN()
{
    const QString instruction =
        "To display characters or strings instead of numbers, ernter %1 of them below "
        "separated by commas. then click a button.";
    QCOMPARE(InterfaceOf(Form->TranslateStrings)->text(QAccessible::Description), instruction.arg(6));
    Form->NCount->setValue(10);
    QCOMPARE(InterfaceOf(Form->TranslateStrings)->text(QAccessible::Description), instruction.arg(10));
}

void TstAccessibility::caretMovesInNAndRAreTheControls_data()
{
    QTest::addColumn<TFormControl>("control");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("movedTo");
    QTest::addColumn<QList<int>>("selected");  // start and end, or none told
    for (const TFormControl &control : {FORM_CONTROL(NCount), FORM_CONTROL(RCount)}) {
        const auto row = [&](const char *key, int caret, Qt::Key code, Qt::KeyboardModifiers modifiers,
                             int movedTo, const QList<int> &selected) {
            QTest::addRow("%s: %s from %d to %d", control.Name, key, caret, movedTo)
                << control << caret << int(code) << modifiers << movedTo << selected;
        };
        row("Home", 2, Qt::Key_Home, {}, 0, {});
        row("End", 0, Qt::Key_End, {}, 2, {});
        row("Left", 2, Qt::Key_Left, {}, 1, {});
        row("Right", 0, Qt::Key_Right, {}, 1, {});
        row("Shift+Left", 2, Qt::Key_Left, Qt::ShiftModifier, 1, {1, 2});
    }
}

// N and R holding "10": each caret move is told as a text field tells it,
// once, from the control the reader follows, at the new offset in the
// control's text; a Shift+move tells its selection too.
void TstAccessibility::caretMovesInNAndRAreTheControls()
{
    QFETCH(TFormControl, control);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, movedTo);
    QFETCH(QList<int>, selected);
    auto *spin = static_cast<TSpinEdit *>(control.Of(*Form));
    spin->setFocus(Qt::TabFocusReason);
    spin->Edit()->setText("10");
    spin->Edit()->setCursorPosition(caret);
    Listener->Clear();

    QTest::keyClick(spin, Qt::Key(key), modifiers);

    const auto moves = Listener->About(spin, {QAccessible::TextCaretMoved});
    QCOMPARE(moves.size(), 1);
    QCOMPARE(moves[0].Caret, movedTo);
    QCOMPARE(InterfaceOf(spin)->textInterface()->cursorPosition(), movedTo);
    const auto selections = Listener->About(spin, {QAccessible::TextSelectionChanged});
    QCOMPARE(selections.size(), selected.isEmpty() ? 0 : 1);
    if (!selected.isEmpty())
        QCOMPARE(QList({selections[0].SelectionStart, selections[0].SelectionEnd}), selected);
    // Nothing else: no value, as the text stays.
    QCOMPARE(Listener->About(spin, {QAccessible::ValueChanged}).size(), 0);
    QCOMPARE(spin->Text(), "10");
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
    QTest::newRow("the same listing again is one update")
        << &TForm1::TestComboPermutesBtn << 0 << true << QList{QAccessible::TextUpdated};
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
    int caretMoves = 0;
    qsizetype raisedAt = -1;
    for (qsizetype k = 0; k < Listener->Events().size(); ++k) {
        const auto &event = Listener->Events()[k];
        if (event.Object != Form->Memo1 || event.Type < QAccessible::TextCaretMoved
            || event.Type > QAccessible::TextUpdated)
            continue;
        raisedAt = k;
        if (event.Type == QAccessible::TextCaretMoved) {
            ++caretMoves;
            continue;
        }
        types.append(event.Type);
        if (event.Type != QAccessible::TextRemoved)
            QCOMPARE(event.Text, Form->Memo1->toPlainText());
    }
    QCOMPARE(types, told);
    QVERIFY(caretMoves <= 1);
    // Raised between the timer's start and stop: timed with the listing.
    QCOMPARE(counter.EventsAtReading.size(), 2);
    if (raisedAt >= 0) {
        QVERIFY(raisedAt >= counter.EventsAtReading[0]);
        QVERIFY(raisedAt < counter.EventsAtReading[1]);
    }
}

// R below 0, possible only with N at 1, fails in the run frame after the
// memo was emptied; the platform shows the error and the window goes on.
void TstAccessibility::runEndedByExceptionEndsTheListing()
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

// The memo is emptied on screen before the count message shows, and a
// screen reader hears it so before the box; the listing follows it.
void TstAccessibility::emptiedMemoIsToldBeforeTheCountMessage()
{
    const std::initializer_list<QAccessible::Event> textEvents{
        QAccessible::TextInserted, QAccessible::TextRemoved, QAccessible::TextUpdated};
    Click(Form->ComputeCBtn);
    Form->TranslateStrings->setText("x y");
    Listener->Clear();
    QList<QAccessible::Event> toldBeforeTheBox;
    Boxes->WhileOpen = [&](const TSeenBox &) {
        for (const auto &event : Listener->About(Form->Memo1, textEvents))
            toldBeforeTheBox.append(event.Type);
    };
    Click(Form->ComputeCBtn);
    QCOMPARE(Boxes->Seen.size(), 1);
    Boxes->Seen.clear();
    QCOMPARE(toldBeforeTheBox, QList{QAccessible::TextRemoved});
    const auto told = Listener->About(Form->Memo1, textEvents);
    QCOMPARE(told.size(), 2);
    QCOMPARE(told[1].Type, QAccessible::TextInserted);
    QCOMPARE(told[1].Text, Form->Memo1->toPlainText());
}

// Tab into Results reads the line the caret is on, its break included:
// after a run, the first result line, with the view at the top, wherever the
// caret and the view stood before.
void TstAccessibility::runLeavesTheCaretOnTheFirstResultLine_data()
{
    QTest::addColumn<TFormButton>("button");
    QTest::addColumn<QString>("strings");
    QTest::addColumn<int>("display");
    QTest::addColumn<QString>("line");
    // clang-format off
    QTest::newRow("permutations")            << &TForm1::ComputePBtn          << "" << 0 << "1,2,3\n";
    QTest::newRow("combinations")            << &TForm1::ComputeCBtn          << "" << 0 << "1,2,3\n";
    QTest::newRow("engine permutations")     << &TForm1::TestComboPermutesBtn << "" << 0 << "1,2,3\n";
    QTest::newRow("engine combinations")     << &TForm1::TestComboCombosBtn   << "" << 0 << "1,2,3\n";
    QTest::newRow("display strings")         << &TForm1::ComputeCBtn << "a b c d e f" << 0 << "a,b,c\n";
    QTest::newRow("summary only, no line")   << &TForm1::ComputePBtn          << "" << 1 << "";
    // clang-format on
}

void TstAccessibility::runLeavesTheCaretOnTheFirstResultLine()
{
    QFETCH(TFormButton, button);
    QFETCH(QString, strings);
    QFETCH(int, display);
    QFETCH(QString, line);
    Click(Form->ComputePBtn);
    Form->Memo1->moveCursor(QTextCursor::End);
    Form->TranslateStrings->setText(strings);
    Form->DisplayGrp->setItemIndex(display);
    Listener->Clear();
    Click(Button(button));

    QAccessibleTextInterface *results = InterfaceOf(Form->Memo1)->textInterface();
    QCOMPARE(results->cursorPosition(), 0);
    int start = -1;
    int end = -1;
    QCOMPARE(results->textAtOffset(results->cursorPosition(), QAccessible::LineBoundary, &start, &end), line);
    QCOMPARE(Form->Memo1->verticalScrollBar()->value(), 0);
    QCOMPARE(Listener->About(Form->Memo1, {QAccessible::TextSelectionChanged}).size(), 0);
}

void TstAccessibility::runEndsWithItsSummaryAsANotification_data()
{
    QTest::addColumn<TFormButton>("button");
    QTest::addColumn<int>("display");
    QTest::addColumn<QString>("count");
    // clang-format off
    QTest::newRow("permutations")        << &TForm1::ComputePBtn          << 0 << "Count: 120. ";
    QTest::newRow("combinations")        << &TForm1::ComputeCBtn          << 0 << "Count: 20. ";
    QTest::newRow("engine permutations") << &TForm1::TestComboPermutesBtn << 0 << "Count: 120. ";
    QTest::newRow("engine combinations") << &TForm1::TestComboCombosBtn   << 0 << "Count: 20. ";
    QTest::newRow("summary only")        << &TForm1::ComputePBtn          << 1 << "Count: 120. ";
    // clang-format on
}

// One notification per run, named with the summary's two lines, raised
// after the timer stopped; the focus stays on the button.
void TstAccessibility::runEndsWithItsSummaryAsANotification()
{
    QFETCH(TFormButton, button);
    QFETCH(int, display);
    QFETCH(QString, count);
    Form->DisplayGrp->setItemIndex(display);
    Button(button)->setFocus();
    Listener->Clear();
    TEventCountingCounter counter(*Listener);
    SetPerformanceCounter(&counter);
    const auto restoreCounter = qScopeGuard([] { SetPerformanceCounter(nullptr); });
    Click(Button(button));

    QList<qsizetype> shownAt;
    QStringList names;
    for (qsizetype k = 0; k < Listener->Events().size(); ++k) {
        const auto &event = Listener->Events()[k];
        if (event.Object || event.Type != QAccessible::ObjectShow)
            continue;
        QCOMPARE(event.Role, QAccessible::Notification);
        shownAt.append(k);
        names.append(event.Name);
    }
    QCOMPARE(names, QStringList{Form->CountLbl->Caption().replace(u'\r', QStringLiteral(". "))});
    QVERIFY(names[0].startsWith(count + "Time: "));
    QCOMPARE(counter.EventsAtReading.size(), 2);
    QVERIFY(shownAt[0] >= counter.EventsAtReading[1]);
    QCOMPARE(QApplication::focusWidget(), Button(button));
}

WINDOW_TEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
