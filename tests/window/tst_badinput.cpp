// Bad sizes as a user enters them into N and R: typed where the keys allow
// it, pasted otherwise, and R stepped out of 1..10 while N is 1. Each gets
// its reaction, and the window then goes on to run normally.

#include "Listings.h"

#include "BeepCounter.h"
#include "Cursor.h"
#include "UserInput.h"

#include <QTest>

#include <cstdlib>
#include <optional>

namespace {

// How a text reaches the field. Typed keys are taken one by one and can be refused with a beep; a
// pasted text arrives whole, so "abc" gets in.
enum class TEntry { Typed, Pasted };

}  // namespace

// Both tests follow one path: enter the bad size, check the field, click a run button, check the
// outcome, then call CheckRunsNormallyAfterwards to prove that nothing lingers. Message boxes are
// compared in the tests themselves, since cleanup() does not look at them.
class TstBadInput : public TWindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sizeTexts_data();
    void sizeTexts();
    void rSteppedOutOfRange_data();
    void rSteppedOutOfRange();

private:
    TSpinEdit *Field(const QString &name) const;
    // Sizes typed afresh, no display strings, and a run of the same button:
    // right lines and count, and no message.
    void CheckRunsNormallyAfterwards(TFormButton button, TListing listing);

    // Optional so that init() can build a fresh counter for a test and cleanup() can end it.
    std::optional<TBeepCounter> Beeps;
};

void TstBadInput::init()
{
    // Counting starts before the window exists and stops after it is gone.
    Beeps.emplace();
    OpenWindow();
}

void TstBadInput::cleanup()
{
    CloseWindow();
    Beeps.reset();
}

// Starting from N 6 and R 3. Text that is no number reads as 1 and
// stays as entered; a number out of range is brought into range when
// the click on the run button takes the focus from its field.
void TstBadInput::sizeTexts_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<TEntry>("entry");
    QTest::addColumn<QString>("text");
    // The field's text after the entry and before the run, without the refused keys.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    // Value() while the number is not yet brought into range: 31 for 0x1F, though N ends at 10.
    QTest::addColumn<int>("read");
    // The text after the run. It differs from the shown text just where a readable number was out
    // of range.
    QTest::addColumn<QString>("left");
    // The sizes the run works with. An N of 1 pulls R from 3 down to 1; the larger N here leave R
    // at 3.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("r");
    const auto typed = TEntry::Typed;
    const auto pasted = TEntry::Pasted;
    // Puts the field's name in front of the row's, so N and R can share row names.
    auto row = [](const char *name, const char *field, TEntry entry, const QString &text,
                  const QString &shown, int beeps, int read, const QString &left, int n, int r) {
        QTest::addRow("%s %s", field, name)
            << QString(field) << entry << text << shown << beeps << read << left << n << r;
    };
    row("letters pasted", "N", pasted, "abc", "abc", 0, 1, "abc", 1, 1);
    // A refused key costs one beep and is dropped, while the others stay: "7x" leaves 7.
    row("letters typed are refused", "N", typed, "7x", "7", 1, 7, "7", 7, 3);
    row("blank typed is refused", "N", typed, " 8", "8", 1, 8, "8", 8, 3);
    row("Enter typed is refused", "N", typed, "8\r", "8", 1, 8, "8", 8, 3);
    row("minus alone", "N", typed, "-", "-", 0, 1, "-", 1, 1);
    row("plus alone", "N", typed, "+", "+", 0, 1, "+", 1, 1);
    row("hexadecimal", "N", pasted, "$8", "$8", 0, 8, "$8", 8, 3);
    // 0x1F is 31, a readable number above the bound, so the click replaces the text with 10.
    row("hexadecimal above 10", "N", pasted, "0x1F", "0x1F", 0, 31, "10", 10, 3);
    // This is 2 to the power of 32. It must not wrap round to 0: it counts as no number, reads as
    // 1 and keeps its text.
    row("hexadecimal beyond 32 bits", "N", pasted, "$100000000", "$100000000", 0, 1, "$100000000", 1, 1);
    row("20 digits", "N", typed, "12345678901234567890", "12345678901234567890", 0, 1, "12345678901234567890",
        1, 1);
    // The value decides, not the length: the same 20 digits' width is fine when the number is 9.
    row("20 digits, leading zeros", "N", typed, "00000000000000000009", "00000000000000000009", 0, 9,
        "00000000000000000009", 9, 3);
    // The limits of 32 bits are still numbers, so they are clamped and rewritten, unlike the 20
    // digits above that stay as entered.
    row("largest 32-bit number", "N", typed, "2147483647", "2147483647", 0, 2147483647, "10", 10, 3);
    row("smallest 32-bit number", "N", typed, "-2147483648", "-2147483648", 0, -2147483648, "1", 1, 1);
    row("negative", "N", typed, "-5", "-5", 0, -5, "1", 1, 1);
    row("blanks pasted", "N", pasted, " \t ", " \t ", 0, 1, " \t ", 1, 1);
    // Blanks before a number are skipped, but one after it makes the text no number, as the next
    // row shows.
    row("blanks then a number", "N", pasted, " \t4", " \t4", 0, 4, " \t4", 4, 3);
    row("a number then a blank", "N", pasted, "4 ", "4 ", 0, 1, "4 ", 1, 1);
    row("decimal point", "N", typed, "2.5", "2.5", 0, 1, "2.5", 1, 1);
    row("emptied", "N", typed, "", "", 0, 1, "", 1, 1);

    // From here N stays at 6, so just R's text and the r column vary.
    row("letters pasted", "R", pasted, "xyz", "xyz", 0, 1, "xyz", 6, 1);
    row("letters typed are refused", "R", typed, "q4", "4", 1, 4, "4", 6, 4);
    row("minus alone", "R", typed, "-", "-", 0, 1, "-", 6, 1);
    row("hexadecimal", "R", pasted, "x4", "x4", 0, 4, "x4", 6, 4);
    // R's upper bound is N, not 10: 9 comes down to 6.
    row("hexadecimal above N", "R", pasted, "$9", "$9", 0, 9, "6", 6, 6);
    row("20 digits", "R", typed, "99999999999999999999", "99999999999999999999", 0, 1, "99999999999999999999",
        6, 1);
    row("zero", "R", typed, "0", "0", 0, 0, "1", 6, 1);
    row("negative", "R", typed, "-7", "-7", 0, -7, "1", 6, 1);
    row("blanks pasted", "R", pasted, "\t \t", "\t \t", 0, 1, "\t \t", 6, 1);
}

void TstBadInput::sizeTexts()
{
    QFETCH(QString, field);
    QFETCH(TEntry, entry);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QFETCH(int, read);
    QFETCH(QString, left);
    QFETCH(int, n);
    QFETCH(int, r);
    TSpinEdit *spin = Field(field);

    if (entry == TEntry::Typed)
        TypeOver(spin->Edit(), text);
    else
        PasteOver(spin->Edit(), text);

    // These checks come before the click, while the focus is still in the field and the entry is
    // as the user left it.
    QCOMPARE(spin->Text(), shown);
    QCOMPARE(Beeps->Count(), beeps);
    QCOMPARE(spin->Value(), read);
    // The label follows N at once, even out of range: 31 after "0x1F", then 10 after the click.
    // Entries in R leave it at 6.
    QCOMPARE(Form->NLbl->Caption(), QString::number(field == "N" ? read : 6));

    // The click moves the focus to the button, which brings the number into range before the run
    // uses it.
    Click(Form->ComputeCBtn);

    QCOMPARE(spin->Text(), left);
    QCOMPARE(Form->NLbl->Caption(), QString::number(n));
    QCOMPARE(Form->RCount->MaxValue(), n);
    QCOMPARE(MemoLines(Form->Memo1), ReferenceLines(TListing::Combinations, n, r, 1000));
    QCOMPARE(Untimed(Form->CountLbl->Caption()),
             UntimedSummary(ReferenceCount(TListing::Combinations, n, r)));
    QCOMPARE(Boxes->Texts(), QStringList());
    CheckRunsNormallyAfterwards(&TForm1::ComputeCBtn, TListing::Combinations);
}

// With N at 1 both of R's bounds are 1, so the keys step R anywhere. A
// negative R ends the run with the range error: the memo emptied, the
// summary and the cursor as they were. A count message comes first.
void TstBadInput::rSteppedOutOfRange_data()
{
    QTest::addColumn<TFormButton>("button");
    QTest::addColumn<TListing>("listing");
    QTest::addColumn<int>("steps");  // Up if positive, Down if negative
    QTest::addColumn<QString>("stepped");
    QTest::addColumn<QString>("strings");
    // Picks the set of checks after the run; with an error the lines column is not looked at.
    QTest::addColumn<bool>("rangeError");
    QTest::addColumn<QStringList>("boxes");
    // Taking 0 things gives one empty line, so that row expects a list holding "" and a count of
    // 1, not an empty list.
    QTest::addColumn<QStringList>("lines");
    // An R above N comes back as 1, while 0 and the negative ones stay as stepped.
    QTest::addColumn<QString>("rAfterRun");
    const auto combinations = TListing::Combinations;
    const auto permutations = TListing::Permutations;
    const QStringList none;
    const QStringList rangeError{"Range check error"};
    // clang-format off
    QTest::newRow("Down to 0, Permutations") << &TForm1::ComputePBtn << permutations << -1 << "0" << ""
        << false << none << QStringList{""} << "0";
    // Steps start from 1, so two presses of Down end at -1.
    QTest::newRow("Down to -1, Combinations") << &TForm1::ComputeCBtn << combinations << -2 << "-1" << ""
        << true << rangeError << none << "-1";
    QTest::newRow("Down to -2, Permutations") << &TForm1::ComputePBtn << permutations << -3 << "-2" << ""
        << true << rangeError << none << "-2";
    QTest::newRow("Down to -1, Combinations (Test Combo Unit)")
        << &TForm1::TestComboCombosBtn << combinations << -2 << "-1" << "" << true << rangeError << none
        << "-1";
    QTest::newRow("Down to -9, Permutations (Test Combo Unit)")
        << &TForm1::TestComboPermutesBtn << permutations << -10 << "-9" << "" << true << rangeError << none
        << "-9";
    // N is 1 and the list has 2 entries, so the count message comes up before the range error, and
    // the order of the boxes is checked too.
    QTest::newRow("Down to -1 with two display strings")
        << &TForm1::ComputeCBtn << combinations << -2 << "-1" << "a b" << true
        << QStringList{"Translate list must be blank or contain 1 entries.\nYour list has 2 "
                       "entries.\nList will be ignored",
                       "Range check error"}
        << none << "-1";
    QTest::newRow("Up to 10, Combinations (Test Combo Unit)")
        << &TForm1::TestComboCombosBtn << combinations << 9 << "10" << "" << false << none
        << QStringList{"1"} << "1";
    QTest::newRow("Up to 12, Permutations") << &TForm1::ComputePBtn << permutations << 11 << "12" << ""
        << false << none << QStringList{"1"} << "1";
    // clang-format on
}

void TstBadInput::rSteppedOutOfRange()
{
    QFETCH(TFormButton, button);
    QFETCH(TListing, listing);
    QFETCH(int, steps);
    QFETCH(QString, stepped);
    QFETCH(QString, strings);
    QFETCH(bool, rangeError);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, lines);
    QFETCH(QString, rAfterRun);
    // N at 1 makes both of R's bounds 1, which the stepping below depends on.
    TypeOver(Form->NCount->Edit(), "1");
    TypeOver(Form->RCount->Edit(), "1");
    // A good run first, so that a failing one has a line to empty from the memo and a summary to
    // leave alone.
    Click(Button(button));
    const QString summary = Form->CountLbl->Caption();
    QCOMPARE(Untimed(summary), UntimedSummary(1));

    // The run button was clicked last; this click brings the focus back to R for the arrow keys.
    QTest::mouseClick(Form->RCount->Edit(), Qt::LeftButton);
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(Form->RCount->Edit(), steps > 0 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(Form->RCount->Text(), stepped);
    PasteOver(Form->TranslateStrings, strings);

    Click(Button(button));

    QCOMPARE(Boxes->Texts(), boxes);
    QCOMPARE(Form->RCount->Text(), rAfterRun);
    QCOMPARE(ScreenCursor(), crDefault);
    if (rangeError) {
        QCOMPARE(Form->Memo1->toPlainText(), QString());
        // Compared whole, not through Untimed, because the failed run must leave the earlier
        // summary untouched.
        QCOMPARE(Form->CountLbl->Caption(), summary);
    } else {
        QCOMPARE(MemoLines(Form->Memo1), lines);
        QCOMPARE(Untimed(Form->CountLbl->Caption()), UntimedSummary(lines.size()));
    }
    QCOMPARE(Beeps->Count(), 0);
    CheckRunsNormallyAfterwards(button, listing);
}

TSpinEdit *TstBadInput::Field(const QString &name) const
{
    return name == "N" ? Form->NCount : Form->RCount;
}

void TstBadInput::CheckRunsNormallyAfterwards(TFormButton button, TListing listing)
{
    // Boxes seen earlier in the test stay in the list, so the check is that none was added, not
    // that the list is empty.
    const QStringList boxesBefore = Boxes->Texts();
    // Left in place, strings such as "a b" would bring up the count message again, as 2 entries do
    // not match an N of 5.
    TypeOver(Form->TranslateStrings, "");
    // N goes before R, so that 2 lies within R's bounds of 1 to 5.
    TypeOver(Form->NCount->Edit(), "5");
    TypeOver(Form->RCount->Edit(), "2");

    Click(Button(button));

    // 5 things taken 2 at a time give 10 combinations or 20 permutations.
    QCOMPARE(MemoLines(Form->Memo1), ReferenceLines(listing, 5, 2, 1000));
    QCOMPARE(Untimed(Form->CountLbl->Caption()), UntimedSummary(ReferenceCount(listing, 5, 2)));
    QCOMPARE(ScreenCursor(), crDefault);
    QCOMPARE(Boxes->Texts(), boxesBefore);
}

WINDOW_TEST_MAIN(TstBadInput)
#include "tst_badinput.moc"
