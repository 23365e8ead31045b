/*
 * Drives a TSpinEdit with key, mouse, clipboard and input method events and checks its text, the
 * number read from it, its change signals and its beeps. Each case starts from a fresh window with
 * the range 1 to 10 and the text "6". Text gets in through Enter, which types or pastes it, or
 * through single events where the event itself is under test. The signal handler records the text
 * at each change, so a test can compare both the number and the order of changes. A case that
 * enters text first and then counts changes must clear that record in between.
 */
#include "BeepCounter.h"
#include "DesignFontWindow.h"
#include "SpinEdit.h"
#include "SpinText.h"
#include "UserInput.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <limits>
#include <optional>

namespace {

constexpr int Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr int Int32Min = std::numeric_limits<std::int32_t>::min();

// Characters the spin edit lets the keyboard type in the C locale.
bool CanBeTyped(const QString &text)
{
    // True for the empty string too, so Enter passes empty text to TypeOver. One character outside
    // the set, such as the "$" in "$1F", sends the whole text to the clipboard route.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return QStringLiteral("0123456789+-.").contains(c); });
}

}  // namespace

// QtTest runs the private slots as tests. A slot ending in _data supplies the rows for its
// namesake, and init and cleanup run around each row, so no row sees the text or the changes of
// the one before.
class TstSpinEdit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reading_data();
    void reading();
    void writing_data();
    void writing();
    void boundsOnlyStored();
    void changeOnEveryEdit();

    void keySteps_data();
    void keySteps();
    void typedCharacters_data();
    void typedCharacters();
    void inputMethodTextFiltered();
    void pasteAndCutNotFiltered();
    void keysToTheFocusKeepTheRules();

    void leavingWritesBack_data();
    void leavingWritesBack();
    void popupOrOtherWindowKeepsText();

    void stepButtonsRepeatAndTakeNoFocus();
    void buttonPressEntersBeforeStep();
    void heldButtonRepeats();
    void tabEnteringSelectsAll();
    void clickIntoTextKeepsCaret();
    void twoDigitsShowWhole();

private:
    // Replaces the text as the user would: typed when the keys allow it,
    // pasted otherwise.
    void Enter(const QString &text);
    QLineEdit *Edit() const { return Spin->Edit(); }

    // Owns the three widgets below as their parent. Their pointers dangle once cleanup has reset
    // it, until init assigns them again.
    std::unique_ptr<QWidget> Window;
    QLineEdit *Before = nullptr;
    TSpinEdit *Spin = nullptr;
    QLineEdit *Other = nullptr;
    QStringList Changes;  // the text at each OnChange
    // Optional so that init can build a new counter, starting from nothing, for each case.
    std::optional<TBeepCounter> Beeps;
};

void TstSpinEdit::init()
{
    // The decimal separator the keyboard may type follows the default locale, and typedCharacters
    // changes that. Setting it here keeps a German row from leaking into the next case.
    QLocale::setDefault(QLocale::c());
    Beeps.emplace();

    Window = NewDesignFontWindow();
    Window->resize(240, 80);
    Before = new QLineEdit(Window.get());
    Before->setGeometry(100, 40, 80, 24);
    Spin = new TSpinEdit(Window.get());
    Spin->setGeometry(24, 24, 33, 26);
    Spin->setMaxValue(10);
    Spin->setMinValue(1);
    // Comes after the bounds because a written value is clamped to the bounds in force at that
    // moment.
    Spin->setValue(6);
    Other = new QLineEdit(Window.get());
    Other->setGeometry(100, 10, 80, 24);
    // Creation order alone would give Before, Spin, Other. This makes it Before, Other, Spin and
    // round to Before again, so Tab leaves the spin edit for Before and Shift+Tab leaves it for
    // Other, as the focus tests expect.
    QWidget::setTabOrder(Other, Spin);  // through the spin edit itself
    Window->show();
    QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    Edit()->setFocus();
    // Connected last, so the changes made while setting up are not recorded. A failed QCOMPARE in
    // here returns from the lambda alone: the test is marked failed and that text is not appended.
    connect(Spin, &TSpinEdit::OnChange, this, [this](QObject *sender) {
        QCOMPARE(sender, Spin);
        Changes.append(Spin->Text());
    });
}

void TstSpinEdit::cleanup()
{
    // The window goes first, so no spin edit is left to append to Changes or to beep while the
    // rest is cleared.
    Window.reset();
    Changes.clear();
    Beeps.reset();
}

// The rows that expect 1 hold text that does not parse, for which Value() falls back to MinValue.
// No row holds a valid spelling of 1, so a 1 here stands for "no number".
void TstSpinEdit::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");  // MinValue is 1, MaxValue 10

    // clang-format off
    QTest::newRow("digit") << "7" << 7;
    QTest::newRow("two digits") << "10" << 10;
    QTest::newRow("above maximum, not clamped") << "99" << 99;
    QTest::newRow("below minimum, not clamped") << "0" << 0;
    QTest::newRow("minus") << "-3" << -3;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("leading zeros") << "007" << 7;
    // Longer than any 32-bit number, yet valid: overflow has to be judged by value, not by the
    // count of digits.
    QTest::newRow("many leading zeros") << "000000000000000000009" << 9;
    QTest::newRow("leading blanks") << "  42" << 42;
    QTest::newRow("leading tab") << "\t5" << 5;
    // The literal is split because a hex escape takes in all hex digits that follow: "\x018" would
    // be the single character 0x18 instead of 0x01 and then "8".
    QTest::newRow("leading control character") << QString("\x01" "8") << 8;
    QTest::newRow("blank before sign") << " -4" << -4;

    // The sign stands before the prefix, and the digits after it are a magnitude: $1F is 1 * 16 +
    // 15 = 31, and -$10 is -16.
    QTest::newRow("$ hex") << "$1F" << 31;
    QTest::newRow("$ hex lower case") << "$ff" << 255;
    QTest::newRow("x hex") << "x10" << 16;
    QTest::newRow("X hex") << "X10" << 16;
    QTest::newRow("0x hex") << "0x1A" << 26;
    QTest::newRow("0X hex") << "0X1a" << 26;
    QTest::newRow("negative hex") << "-$10" << -16;
    QTest::newRow("signed 0x hex") << "+0x10" << 16;
    QTest::newRow("blank then hex") << " $A" << 10;

    // The negative side reaches one further than the positive, so 2147483648 fits with a minus and
    // not without. Hex follows the same limits and is not read as a bit pattern: 0xFFFFFFFF is too
    // large, not -1.
    QTest::newRow("largest") << "2147483647" << Int32Max;
    QTest::newRow("largest plus one") << "2147483648" << 1;
    QTest::newRow("smallest") << "-2147483648" << Int32Min;
    QTest::newRow("smallest minus one") << "-2147483649" << 1;
    QTest::newRow("largest hex") << "$7FFFFFFF" << Int32Max;
    QTest::newRow("hex beyond largest") << "$80000000" << 1;
    QTest::newRow("smallest hex") << "-$80000000" << Int32Min;
    QTest::newRow("hex beyond smallest") << "-0x80000001" << 1;
    QTest::newRow("all hex ones") << "0xFFFFFFFF" << 1;
    // Too large for a signed 64-bit integer as well, and the hex row below for an unsigned one, so
    // a parser that adds up digits in a wide type without checking could wrap round to a wrong
    // number.
    QTest::newRow("20 digits") << "12345678901234567890" << 1;
    QTest::newRow("20 digits negative") << "-12345678901234567890" << 1;
    QTest::newRow("20 hex digits") << "$FFFFFFFFFFFFFFFFFFFF" << 1;

    // Near misses: blanks are skipped ahead of the sign and nowhere else, one sign is allowed, at
    // least one digit must follow, and nothing may come after the digits.
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("sign alone") << "-" << 1;
    QTest::newRow("two signs") << "+-5" << 1;
    QTest::newRow("blank after sign") << "- 5" << 1;
    QTest::newRow("trailing blank") << "5 " << 1;
    QTest::newRow("decimal point") << "2.5" << 1;
    QTest::newRow("letters") << "abc" << 1;
    QTest::newRow("digit then letter") << "5a" << 1;
    QTest::newRow("exponent") << "1e3" << 1;
    QTest::newRow("$ alone") << "$" << 1;
    QTest::newRow("0x alone") << "0x" << 1;
    QTest::newRow("not a hex digit") << "$G" << 1;
    QTest::newRow("sign after prefix") << "0x-1" << 1;
    QTest::newRow("blank after prefix") << "$ 1" << 1;
    QTest::newRow("hex digit without prefix") << "1F" << 1;
    // Unicode counts these two as decimal digits and QChar::isDigit accepts them. The parser must
    // take ASCII digits alone.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0663") << 1;
    QTest::newRow("full-width digit") << QString::fromUtf8("\uff13") << 1;
    // clang-format on
}

void TstSpinEdit::reading()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    Enter(text);
    QCOMPARE(Spin->Value(), value);
    // Asks the parser directly as well, with 1 standing in for the MinValue that init set, so the
    // control and ParseSpinText cannot drift apart.
    QCOMPARE(ParseSpinText(text).value_or(1), value);
    QCOMPARE(Spin->Text(), text);  // reading changes nothing
}

// A written value is clamped when the bounds differ, while equal bounds mean no limit. OnChange
// follows the text, not the call: writing 15 with a maximum of 6 gives "6" again and no change.
void TstSpinEdit::writing_data()
{
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("text");  // the text was "6"
    QTest::addColumn<int>("changes");

    QTest::newRow("in range") << 1 << 10 << 3 << "3" << 1;
    QTest::newRow("above maximum") << 1 << 10 << 11 << "10" << 1;
    QTest::newRow("below minimum") << 1 << 10 << -5 << "1" << 1;
    QTest::newRow("same value") << 1 << 10 << 6 << "6" << 0;
    QTest::newRow("clamped to the same text") << 1 << 6 << 15 << "6" << 0;
    QTest::newRow("equal bounds: none applies") << 1 << 1 << 99 << "99" << 1;
    QTest::newRow("equal bounds: negative") << 1 << 1 << -4 << "-4" << 1;
    QTest::newRow("equal bounds: smallest") << 5 << 5 << Int32Min << "-2147483648" << 1;
}

void TstSpinEdit::writing()
{
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QFETCH(int, written);
    QFETCH(QString, text);
    QFETCH(int, changes);
    Spin->setMaxValue(maxValue);
    Spin->setMinValue(minValue);
    Spin->setValue(written);
    QCOMPARE(Spin->Text(), text);
    // Setting the bounds above raises no change, so this counts the change from setValue by
    // itself.
    QCOMPARE(Changes.size(), changes);
}

void TstSpinEdit::boundsOnlyStored()
{
    Enter(QStringLiteral("99"));
    // Selects the second 9. Writing the same "99" again would pass a comparison of the text but
    // lose this selection, so the selection shows whether the edit was touched at all.
    Edit()->setSelection(1, 1);
    Changes.clear();
    Spin->setMaxValue(5);
    Spin->setMinValue(2);
    QCOMPARE(Spin->Text(), QStringLiteral("99"));
    QCOMPARE(Spin->Value(), 99);
    QCOMPARE(Edit()->selectionStart(), 1);
    QCOMPARE(Edit()->selectedText(), QStringLiteral("9"));
    QCOMPARE(Changes.size(), 0);
}

void TstSpinEdit::changeOnEveryEdit()
{
    Edit()->selectAll();
    // Typing over the selected "6" must count as one change, "1", with no empty text reported in
    // between.
    QTest::keyClick(Edit(), Qt::Key_1);
    QTest::keyClick(Edit(), Qt::Key_0);
    QCOMPARE(Changes, (QStringList{"1", "10"}));
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    QCOMPARE(Changes.last(), QStringLiteral("1"));
    Spin->setValue(4);
    QCOMPARE(Changes.last(), QStringLiteral("4"));
    QCOMPARE(Changes.size(), 4);
}

// A step acts as Value() plus or minus one, then clamped. "abc" reads as 1, so Down gives 0 and is
// clamped to "1", still a change of the text; "99" goes up to 100 and is clamped to "10"; "$F" is
// 15 and comes back in decimal as "16".
void TstSpinEdit::keySteps_data()
{
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<QString>("start");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("changes");

    QTest::newRow("up") << 1 << 10 << "6" << Qt::Key_Up << "7" << 1;
    QTest::newRow("down") << 1 << 10 << "6" << Qt::Key_Down << "5" << 1;
    QTest::newRow("up at maximum stays") << 1 << 10 << "10" << Qt::Key_Up << "10" << 0;
    QTest::newRow("down at minimum stays") << 1 << 10 << "1" << Qt::Key_Down << "1" << 0;
    QTest::newRow("up from non-number") << 1 << 10 << "abc" << Qt::Key_Up << "2" << 1;
    QTest::newRow("down from non-number") << 1 << 10 << "abc" << Qt::Key_Down << "1" << 1;
    QTest::newRow("up above maximum clamps") << 1 << 10 << "99" << Qt::Key_Up << "10" << 1;
    QTest::newRow("up from hex") << 1 << 100 << "$F" << Qt::Key_Up << "16" << 1;
    QTest::newRow("equal bounds: up past them") << 1 << 1 << "1" << Qt::Key_Up << "2" << 1;
    QTest::newRow("equal bounds: down past them") << 1 << 1 << "1" << Qt::Key_Down << "0" << 1;
    // With equal bounds nothing clamps the step, so it has to stop at the ends of the 32-bit range
    // by itself: adding one to the largest int would overflow.
    QTest::newRow("saturates at largest") << 1 << 1 << "2147483647" << Qt::Key_Up << "2147483647" << 0;
    QTest::newRow("saturates at smallest") << 1 << 1 << "-2147483648" << Qt::Key_Down << "-2147483648" << 0;
}

void TstSpinEdit::keySteps()
{
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QFETCH(QString, start);
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);
    QFETCH(int, changes);
    Spin->setMaxValue(maxValue);
    Spin->setMinValue(minValue);
    Enter(start);
    // Entering the start text raised changes of its own, and only those of the step are to be
    // counted.
    Changes.clear();
    QTest::keyClick(Edit(), key);
    QCOMPARE(Spin->Text(), text);
    QCOMPARE(Changes.size(), changes);
    // A step that cannot go further stays silent; beeps are for refused characters.
    QCOMPARE(Beeps->Count(), 0);
}

void TstSpinEdit::typedCharacters_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("text");  // typed into "6" with the caret at the end
    QTest::addColumn<bool>("refused");
    // Its parameter types turn a bare Qt::Key or a modifier with a key into a QKeyCombination, the
    // type of the column. QtTest checks the type of each value streamed into a row, so a bare key
    // there would fail.
    const auto row = [](const char *name, const char *locale, QKeyCombination keys, const char *text,
                        bool refused) {
        QTest::newRow(name) << locale << keys << text << refused;
    };

    row("digit", "C", Qt::Key_3, "63", false);
    row("plus", "C", Qt::Key_Plus, "6+", false);
    row("minus", "C", Qt::Key_Minus, "6-", false);
    row("decimal point", "C", Qt::Key_Period, "6.", false);
    row("backspace", "C", Qt::Key_Backspace, "", false);
    row("letter", "C", Qt::Key_A, "6", true);
    row("blank", "C", Qt::Key_Space, "6", true);
    row("Return", "C", Qt::Key_Return, "6", true);
    row("Enter", "C", Qt::Key_Enter, "6", true);
    row("dollar", "C", Qt::Key_Dollar, "6", true);
    row("comma is not C's separator", "C", Qt::Key_Comma, "6", true);
    row("German separator", "de_DE", Qt::Key_Comma, "6,", false);
    row("point is not German", "de_DE", Qt::Key_Period, "6", true);

    // Such a key is refused with a beep, even for a digit that could be typed without Alt.
    row("Alt with a letter types nothing", "C", Qt::AltModifier | Qt::Key_P, "6", true);
    row("Alt with a digit types nothing", "C", Qt::AltModifier | Qt::Key_3, "6", true);
    row("Alt+Shift with a letter types nothing", "C", Qt::AltModifier | Qt::ShiftModifier | Qt::Key_C, "6",
        true);
    // A shortcut passes through the filter: the text stays as it is because Ctrl+A selects, and
    // there is no beep.
    row("Ctrl with a letter is a shortcut", "C", Qt::ControlModifier | Qt::Key_A, "6", false);
    // Windows reports AltGr as Ctrl+Alt, so this pair is judged by the character it composes and
    // not as a shortcut.
    row("Ctrl+Alt composes as AltGr: a digit is typed", "C",
        Qt::ControlModifier | Qt::AltModifier | Qt::Key_3, "63", false);
    row("Ctrl+Alt composes as AltGr: a letter is refused", "C",
        Qt::ControlModifier | Qt::AltModifier | Qt::Key_P, "6", true);
}

void TstSpinEdit::typedCharacters()
{
    QFETCH(QString, locale);
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    // The control was built under the C locale, so the German rows fail if it settles its
    // separator on construction.
    QLocale::setDefault(QLocale(locale));
    // Drops any selection, so the key adds to the "6" instead of replacing it.
    Edit()->end(false);
    QTest::keyClick(Edit(), keys.key(), keys.keyboardModifiers());
    QCOMPARE(Spin->Text(), text);
    QCOMPARE(Beeps->Count(), refused ? 1 : 0);
}

// Committed text arrives without a key press, so a filter on key events alone would let the "a"
// in. The refusal must also leave the edit able to take the digit that follows.
void TstSpinEdit::inputMethodTextFiltered()
{
    Edit()->end(false);
    QInputMethodEvent letter;
    letter.setCommitString(QStringLiteral("a"));
    QCoreApplication::sendEvent(Edit(), &letter);
    QCOMPARE(Spin->Text(), QStringLiteral("6"));
    QCOMPARE(Beeps->Count(), 1);
    QInputMethodEvent digit;
    digit.setCommitString(QStringLiteral("2"));
    QCoreApplication::sendEvent(Edit(), &digit);
    QCOMPARE(Spin->Text(), QStringLiteral("62"));
    QCOMPARE(Beeps->Count(), 1);
}

// Only typing is filtered. Pasted letters stay in the text, and Value() reads them as MinValue, 1.
void TstSpinEdit::pasteAndCutNotFiltered()
{
    Edit()->selectAll();
    Paste(Edit(), QStringLiteral("abc"));
    QCOMPARE(Spin->Text(), QStringLiteral("abc"));
    QCOMPARE(Spin->Value(), 1);
    Edit()->selectAll();
    QTest::keyClick(Edit(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(Spin->Text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
    QCOMPARE(Changes, (QStringList{"abc", ""}));
    QCOMPARE(Beeps->Count(), 0);
}

// The keyboard sends to the focus, which is the control itself, not its edit:
// the same steps, refusals, typing and input method.
void TstSpinEdit::keysToTheFocusKeepTheRules()
{
    QWidget *focus = QApplication::focusWidget();
    QCOMPARE(focus, Spin);
    QTest::keyClick(focus, Qt::Key_Up);
    QCOMPARE(Spin->Text(), QStringLiteral("7"));
    // Puts the caret behind the "7", so the "3" further down makes "73". The three beeps are for
    // the "a", Return and the "b".
    QTest::keyClick(focus, Qt::Key_End);
    QTest::keyClick(focus, Qt::Key_A);
    QTest::keyClick(focus, Qt::Key_Return);
    QTest::keyClick(focus, Qt::Key_3);
    QInputMethodEvent letter;
    letter.setCommitString(QStringLiteral("b"));
    QCoreApplication::sendEvent(focus, &letter);
    QCOMPARE(Spin->Text(), QStringLiteral("73"));
    QCOMPARE(Beeps->Count(), 3);
    // If Ctrl+A did not get through to the edit, Backspace would leave "7" instead of nothing.
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_Backspace);
    QCOMPARE(Changes, (QStringList{"7", "73", ""}));
}

// Leaving replaces the text only when it is a number outside the bounds: "$FF" is 255 and becomes
// "10". Text in range keeps its spelling, so "05" is not tidied to "5", and text that is no number
// is left alone.
void TstSpinEdit::leavingWritesBack_data()
{
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("above maximum") << 1 << 10 << "99" << "10";
    QTest::newRow("below minimum") << 1 << 10 << "0" << "1";
    QTest::newRow("hex above maximum") << 1 << 10 << "$FF" << "10";
    QTest::newRow("in range stays as typed") << 1 << 10 << "05" << "05";
    QTest::newRow("empty stays empty") << 1 << 10 << "" << "";
    QTest::newRow("non-number stays") << 1 << 10 << "-" << "-";
    QTest::newRow("equal bounds keep any number") << 1 << 1 << "99" << "99";
    // clang-format on
}

void TstSpinEdit::leavingWritesBack()
{
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QFETCH(QString, entered);
    QFETCH(QString, text);
    Spin->setMaxValue(maxValue);
    Spin->setMinValue(minValue);
    Enter(entered);
    Changes.clear();
    QTest::keyClick(Edit(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Before);
    QCOMPARE(Spin->Text(), text);
    // Leaving may raise OnChange once if it rewrote the text, and not at all if it left it.
    QCOMPARE(Changes.size(), text == entered ? 0 : 1);
}

// Focus lost to a popup or to another window is not leaving: the user may come back to finish the
// number, so the out-of-range "99" must survive both.
void TstSpinEdit::popupOrOtherWindowKeepsText()
{
    Enter(QStringLiteral("99"));

    QMenu menu;
    menu.addAction(QStringLiteral("Copy"));
    menu.popup(Spin->mapToGlobal(QPoint(0, 30)));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(Spin->Text(), QStringLiteral("99"));
    menu.close();

    QWidget otherWindow;
    auto *otherEdit = new QLineEdit(&otherWindow);
    otherWindow.show();
    otherWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
    otherEdit->setFocus();
    QCOMPARE(Spin->Text(), QStringLiteral("99"));

    Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    // Focus returns some time after the window is activated, so this waits for it. Moving on
    // sooner would leave nothing for the spin edit to lose.
    QTRY_COMPARE(QApplication::focusWidget(), Spin);
    // An ordinary move within the window still clamps 99 to 10, which shows that the write-back
    // was put off and not lost.
    Other->setFocus();
    QCOMPARE(Spin->Text(), QStringLiteral("10"));
}

// The buttons refuse focus themselves; pressing one moves it to the spin edit, as the next test
// checks. heldButtonRepeats relies on these two times.
void TstSpinEdit::stepButtonsRepeatAndTakeNoFocus()
{
    for (QToolButton *button : {Spin->UpButton(), Spin->DownButton()}) {
        QVERIFY(button->autoRepeat());
        QCOMPARE(button->autoRepeatDelay(), 400);
        QCOMPARE(button->autoRepeatInterval(), 100);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
}

// Focus moves on the press, so the control left behind writes its value back
// before this one steps, on the release.
void TstSpinEdit::buttonPressEntersBeforeStep()
{
    auto *left = new TSpinEdit(Window.get());
    left->setGeometry(140, 40, 33, 26);
    left->setMaxValue(10);
    left->setMinValue(1);
    left->show();
    left->setFocus();
    // Set directly in the inner edit, past the clamping of setValue, to leave a number above the
    // maximum of 10.
    left->Edit()->setText(QStringLiteral("99"));

    QTest::mousePress(Spin->UpButton(), Qt::LeftButton);
    QCOMPARE(left->Text(), QStringLiteral("10"));
    QCOMPARE(QApplication::focusWidget(), Spin);
    // Entering through a button selects the whole text, as entering with Tab does.
    QCOMPARE(Edit()->selectedText(), QStringLiteral("6"));
    QCOMPARE(Spin->Text(), QStringLiteral("6"));
    QTest::mouseRelease(Spin->UpButton(), Qt::LeftButton);
    QCOMPARE(Spin->Text(), QStringLiteral("7"));

    QTest::mouseClick(Spin->DownButton(), Qt::LeftButton);
    QTest::mouseClick(Spin->DownButton(), Qt::LeftButton);
    QCOMPARE(Spin->Text(), QStringLiteral("5"));
    // Holds the steps of Spin alone, since the handler is not connected to the other control.
    QCOMPARE(Changes, (QStringList{"7", "6", "5"}));
}

void TstSpinEdit::heldButtonRepeats()
{
    // Starting at the minimum leaves nine steps before the maximum would stop them.
    Spin->setValue(1);
    Changes.clear();
    QTest::mousePress(Spin->UpButton(), Qt::LeftButton);
    // After a delay of 400 ms and then every 100 ms, repeats are due at about 400, 500 and 600 ms.
    // The check asks for just two changes, which allows for a slow machine and is still more than
    // one click could give.
    QTest::qWait(650);
    QTest::mouseRelease(Spin->UpButton(), Qt::LeftButton);
    QVERIFY2(Changes.size() >= 2, qPrintable(Changes.join(u',')));
    // Holds if each change was a single step up from 1.
    QCOMPARE(Spin->Value(), 1 + int(Changes.size()));
}

void TstSpinEdit::tabEnteringSelectsAll()
{
    // Clears any selection, so the one checked below can come only from entering with Tab. The
    // deselect further down does the same for the second entry.
    Edit()->setCursorPosition(0);
    Other->setFocus();
    QTest::keyClick(Other, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Spin);
    QCOMPARE(Edit()->selectedText(), QStringLiteral("6"));

    Edit()->deselect();
    QTest::keyClick(Edit(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Other);
    QTest::keyClick(Other, Qt::Key_Tab);
    QCOMPARE(Edit()->selectedText(), QStringLiteral("6"));
}

// A click must not select everything as Tab does, or the caret the user has just placed would be
// lost.
void TstSpinEdit::clickIntoTextKeepsCaret()
{
    Other->setFocus();
    QTest::mouseClick(Edit(), Qt::LeftButton, {}, QPoint(4, 13));
    QCOMPARE(QApplication::focusWidget(), Spin);
    QVERIFY(!Edit()->hasSelectedText());
}

// With the design's font, "10" must fit the edit beside the buttons: with the
// caret after it, the edit must not have scrolled its start out of view.
void TstSpinEdit::twoDigitsShowWhole()
{
    // QFontInfo names the font really in use, not the one asked for. With a substitute the digits
    // would have other widths and the measurement below would prove nothing.
    QCOMPARE(QFontInfo(Edit()->font()).family(), QStringLiteral("Liberation Sans"));
    const auto textStart = [this](std::int32_t value) {
        Spin->setValue(value);
        Edit()->selectAll();  // anchor before the text, caret after it
        Edit()->repaint();    // the edit scrolls as it paints
        return Edit()->inputMethodQuery(Qt::ImAnchorRectangle).toRect().center().x();
    };
    // The anchor sits before the first digit, so its x shows where the text starts. "1" gives the
    // unscrolled position; if "10" were too wide, the edit would scroll and its start would lie
    // further left.
    QCOMPARE(textStart(10), textStart(1));

    const QRect whole = Spin->rect();
    // A geometry is relative to the widget's parent, so these comparisons suit buttons and an edit
    // that are direct children of the spin edit.
    for (QToolButton *button : {Spin->UpButton(), Spin->DownButton()}) {
        QVERIFY(whole.contains(button->geometry()));
        QCOMPARE(button->geometry().right(), whole.right());
        QVERIFY(!button->geometry().intersects(Edit()->geometry()));
    }
}

void TstSpinEdit::Enter(const QString &text)
{
    if (CanBeTyped(text))
        TypeOver(Edit(), text);
    else
        PasteOver(Edit(), text);
    // A failure here returns from Enter only. The test is marked as failed, but its remaining
    // lines still run.
    QCOMPARE(Spin->Text(), text);
}

QTEST_MAIN(TstSpinEdit)
#include "tst_spinedit.moc"
