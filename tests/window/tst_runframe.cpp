// The run frame as the user sees it through the four run buttons: inputs read
// and checked, lines shown, the run timed and summed up.

#include "Listings.h"

#include "Counter.h"
#include "Cursor.h"
#include "UserInput.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

#include <limits>
#include <utility>
#include <vector>

namespace {

// What the window looks like at the moment the counter is read.
struct TSnapshot {
    TCursor Cursor;
    // Tells whether the run had put its first line, or all of its lines, into the memo when the
    // counter was read.
    int MemoLines;
    QString Summary;
};

// A counter whose frequency and readings the test chooses, and which notes
// what the window looks like whenever it is asked.
class TFakeCounter : public TCounter {
public:
    // The form is held by reference and has to outlive the counter. One run uses up two readings,
    // start and stop.
    TFakeCounter(const TForm1 &form, std::int64_t frequency, std::vector<std::int64_t> readings)
        : Form(form), Freq(frequency), Readings(std::move(readings))
    {
    }

    std::int64_t Frequency() const override
    {
        // Asking for the frequency leaves a snapshot too, so a run with two readings leaves three.
        Note();
        return Freq;
    }

    std::int64_t Reading() const override
    {
        Note();
        // at() throws when a run takes more readings than the test supplied, instead of reading
        // past the end.
        return Readings.at(ReadingsTaken++);
    }

    // In call order: frequency, start, stop. Mutable because the overridden functions that fill it
    // are const.
    mutable std::vector<TSnapshot> Seen;
    // Index of the next reading. It is not set back, so each run needs a counter of its own.
    mutable std::size_t ReadingsTaken = 0;

private:
    void Note() const { Seen.push_back({ScreenCursor(), Form.Memo1->LineCount(), Form.CountLbl->Caption()}); }

    const TForm1 &Form;
    std::int64_t Freq;
    std::vector<std::int64_t> Readings;
};

// The pixels of the memo's text area, as its window shows them on the screen,
// that differ from the area's background.
int InkOnScreen(const TMemo &memo)
{
    // The viewport leaves out the memo's frame and scroll bars, whose pixels would otherwise count
    // as ink.
    const QWidget *area = memo.viewport();
    // Grabs what is on the screen now rather than having the widget paint itself afresh, so text
    // not yet repainted still shows. windowHandle() is null until the native window exists, so the
    // window must have been shown.
    const QImage shown =
        area->window()->windowHandle()->screen()->grabWindow(area->window()->winId()).toImage();
    // The grabbed image is in device pixels, widget positions are not: at a ratio of 2, an area at
    // (10, 20) starts at pixel (20, 40).
    const qreal scale = shown.devicePixelRatio();
    const QRect device(area->mapTo(area->window(), QPoint(0, 0)) * scale, area->size() * scale);
    // An exact comparison, so the blended edge pixels of smoothed letters count as ink as well.
    const QRgb background = memo.palette().color(QPalette::Base).rgb();
    int ink = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <= in both loops.
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x)
            ink += shown.pixel(x, y) != background;
    }
    return ink;
}

// Columns (button, listing) and a row for each run button.
void AddRowPerButton(const char *what)
{
    // The text passed in only completes the row's name. It sets no sizes; each test has to do that
    // itself or use those the window opens with.
    QTest::addColumn<TFormButton>("button");
    QTest::addColumn<TListing>("listing");
    for (const auto &[member, name, listing] : RunButtons)
        QTest::addRow("%s %s", name, what) << member << listing;
}

}  // namespace

// Qt Test calls init and cleanup around every data row, not just around every function. Because
// several tests here expect a message box, cleanup does not check for messages; the tests compare
// Boxes->Texts() themselves.
class TstRunFrame : public TWindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void timedIntervalLiesInsideTheHourglass_data();
    void timedIntervalLiesInsideTheHourglass();
    void elapsedTime_data();
    void elapsedTime();
    void countMessageComesBeforeTheTimer();
    void memoShowsEmptyBehindTheCountMessage();
    void displayStrings_data();
    void displayStrings();
    void longPastedListIsReadWhole();
    void firstThousandLinesOnly_data();
    void firstThousandLinesOnly();
    void lineBreaksInDisplayStringsShowAsBlanks_data();
    void lineBreaksInDisplayStringsShowAsBlanks();
    void summaryOnlyCountsEverySelection_data();
    void summaryOnlyCountsEverySelection();
    void rAboveNIsLowered_data();
    void rAboveNIsLowered();
    void emptySelection_data();
    void emptySelection();
    void negativeR_data();
    void negativeR();
};

void TstRunFrame::init()
{
    OpenWindow();
}

void TstRunFrame::cleanup()
{
    // The fake counters are locals of the test functions and are gone by now. The pointer is taken
    // out here because a failed QCOMPARE returns early from the test, while cleanup still runs.
    SetPerformanceCounter(nullptr);
    CloseWindow();
}

// The timer starts last in StartRun, with the first line shown and the
// hourglass on; it stops first in FinishRun, before the summary.
void TstRunFrame::timedIntervalLiesInsideTheHourglass_data()
{
    AddRowPerButton("6, 3");
}

void TstRunFrame::timedIntervalLiesInsideTheHourglass()
{
    QFETCH(TFormButton, button);
    QFETCH(TListing, listing);
    // At 1000 ticks a second, 6234 - 5000 = 1234 ticks are 1234 ms. The start is not 0, so a run
    // that ignored it would show 6234.
    TFakeCounter counter(*Form, 1000, {5000, 6234});
    SetPerformanceCounter(&counter);
    // 20 combinations or 120 permutations, both below the memo's 1000 lines, so the line count at
    // the stop can equal the full count. The window opens with N 6 and R 3.
    const std::int64_t count = ReferenceCount(listing, 6, 3);

    Click(Button(button));

    // One call for the frequency and two readings; any further call would change the size.
    QCOMPARE(counter.Seen.size(), std::size_t(3));
    for (const TSnapshot &seen : counter.Seen)
        QCOMPARE(seen.Cursor, crHourGlass);
    QCOMPARE(counter.Seen[0].MemoLines, 1);  // frequency, then start
    QCOMPARE(counter.Seen[1].MemoLines, 1);
    QCOMPARE(counter.Seen[2].MemoLines, int(count));  // stop
    // No run came before on this window, so a caption already set at the stop would have to be
    // this run's own summary.
    QCOMPARE(counter.Seen[2].Summary, QString());
    QCOMPARE(Form->CountLbl->Caption(), "Count: " + QString::number(count) + "\rTime: 1234 ms");
    QCOMPARE(ScreenCursor(), crDefault);
    QCOMPARE(Boxes->Texts(), QStringList());
}

void TstRunFrame::elapsedTime_data()
{
    QTest::addColumn<qint64>("frequency");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("stop");
    QTest::addColumn<QString>("summary");
    QTest::newRow("whole milliseconds")
        << qint64(1000) << qint64(40) << qint64(1040) << "Count: 1\rTime: 1000 ms";
    // 2 ticks at 3 a second are 2000 / 3 = 666.67 ms, shown as 666.
    QTest::newRow("truncated toward zero") << qint64(3) << qint64(0) << qint64(2) << "Count: 1\rTime: 666 ms";
    // 992 ticks at a million a second are 0.992 ms, shown as 0.
    QTest::newRow("shorter than a millisecond")
        << qint64(1'000'000) << qint64(7) << qint64(999) << "Count: 1\rTime: 0 ms";
    // A frequency of 0 must give 0 ms and not a division by zero.
    QTest::newRow("no high-resolution counter")
        << qint64(0) << qint64(0) << qint64(0) << "Count: 1\rTime: 0 ms";
    // From max - 499 it is 499 ticks to max, one more to min and 500 to min + 500: 1000 in all.
    // Plain signed subtraction would overflow here; the difference has to be taken modulo 2^64.
    QTest::newRow("counter wrapped around")
        << qint64(1000) << std::numeric_limits<qint64>::max() - 499
        << std::numeric_limits<qint64>::min() + 500 << "Count: 1\rTime: 1000 ms";
}

void TstRunFrame::elapsedTime()
{
    QFETCH(qint64, frequency);
    QFETCH(qint64, start);
    QFETCH(qint64, stop);
    QFETCH(QString, summary);
    TFakeCounter counter(*Form, frequency, {start, stop});
    SetPerformanceCounter(&counter);
    // One thing taken once has one permutation, so each row's summary begins with "Count: 1".
    SetSizes(*Form, 1, 1);

    Click(Form->ComputePBtn);

    QCOMPARE(Form->CountLbl->Caption(), summary);
}

// The count message and its wait lie before the timed interval.
void TstRunFrame::countMessageComesBeforeTheTimer()
{
    TFakeCounter counter(*Form, 1000, {0, 0});
    SetPerformanceCounter(&counter);
    // A run makes three calls, so 99 can only remain if the box never opened, and the comparison
    // with 0 then fails.
    std::size_t readingsWhileShown = 99;
    Boxes->WhileOpen = [&](const TSeenBox &) {
        readingsWhileShown = counter.Seen.size();
    };
    // Two entries against N 6 bring up the count message.
    Form->TranslateStrings->setText("x y");

    Click(Form->ComputeCBtn);

    QCOMPARE(Boxes->Seen.size(), 1);
    QCOMPARE(readingsWhileShown, std::size_t(0));
    QCOMPARE(counter.Seen.size(), std::size_t(3));
}

// Behind the box the memo shows on the screen what the run left in it so far:
// nothing.
void TstRunFrame::memoShowsEmptyBehindTheCountMessage()
{
    // A first run fills the memo, so there are old lines that the second run has to clear from the
    // screen.
    Click(Form->ComputeCBtn);
    // Painting comes some events after the run, hence the wait. It also proves that InkOnScreen
    // sees text at all; without that, the 0 below would mean little.
    QTRY_VERIFY(InkOnScreen(*Form->Memo1) > 0);
    // No ink count is negative, so -1 fails the check below if the hook was not called.
    int inkWhileShown = -1;
    Boxes->WhileOpen = [&](const TSeenBox &) {
        inkWhileShown = InkOnScreen(*Form->Memo1);
    };
    Form->TranslateStrings->setText("x y");

    Click(Form->ComputeCBtn);

    QCOMPARE(Boxes->Seen.size(), 1);
    QCOMPARE(inkWhileShown, 0);
}

void TstRunFrame::displayStrings_data()
{
    QTest::addColumn<TFormButton>("button");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("r");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    // Blanks beside a comma belong to the separator: three entries, matching N 3.
    QTest::newRow("one string per number")
        << &TForm1::ComputePBtn << 3 << 2 << "red, green ,blue"
        << QStringList{"red,green", "red,blue", "green,red", "green,blue", "blue,red", "blue,green"} << none;
    QTest::newRow("the tenth string stands for 10")
        << &TForm1::ComputeCBtn << 10 << 9 << "a b c d e f g h i j"
        << QStringList{"a,b,c,d,e,f,g,h,i", "a,b,c,d,e,f,g,h,j", "a,b,c,d,e,f,g,i,j", "a,b,c,d,e,f,h,i,j",
                       "a,b,c,d,e,g,h,i,j", "a,b,c,d,f,g,h,i,j", "a,b,c,e,f,g,h,i,j", "a,b,d,e,f,g,h,i,j",
                       "a,c,d,e,f,g,h,i,j", "b,c,d,e,f,g,h,i,j"}
        << none;
    // The empty middle entry counts as the second of three, so 1,2 shows as "a," and 2,3 as ",c".
    QTest::newRow("an empty string leaves its commas together")
        << &TForm1::ComputeCBtn << 3 << 2 << "a,,c" << QStringList{"a,", "a,c", ",c"} << none;
    QTest::newRow("a quoted string keeps its comma")
        << &TForm1::TestComboCombosBtn << 3 << 2 << "\"x,y\" b \"c d\""
        << QStringList{"x,y,b", "x,y,c d", "b,c d"} << none;
    QTest::newRow("characters beyond ASCII") << &TForm1::TestComboPermutesBtn << 2 << 2 << "grün,blå"
                                             << QStringList{"grün,blå", "blå,grün"} << none;
    // No entries at all is not a wrong number of entries: the numbers are shown and no message
    // comes.
    QTest::newRow("blanks only are no list")
        << &TForm1::ComputeCBtn << 3 << 1 << " \t  " << QStringList{"1", "2", "3"} << none;
    QTest::newRow("too few strings") << &TForm1::ComputeCBtn << 4 << 3 << "red green blue"
                                     << QStringList{"1,2,3", "1,2,4", "1,3,4", "2,3,4"}
                                     << QStringList{"Translate list must be blank or contain 4 entries.\n"
                                                    "Your list has 3 entries.\nList will be ignored"};
    // The blank in "six seven" separates, giving 7 entries for N 6, so the list is ignored and the
    // single selection shows its numbers.
    QTest::newRow("an unquoted two-word string is two")
        << &TForm1::TestComboCombosBtn << 6 << 6 << "one,two,three,four,five,six seven"
        << QStringList{"1,2,3,4,5,6"}
        << QStringList{"Translate list must be blank or contain 6 entries.\n"
                       "Your list has 7 entries.\nList will be ignored"};
}

void TstRunFrame::displayStrings()
{
    QFETCH(TFormButton, button);
    QFETCH(int, n);
    QFETCH(int, r);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, messages);
    SetSizes(*Form, n, r);
    Form->TranslateStrings->setText(text);

    Click(Button(button));

    QCOMPARE(MemoLines(Form->Memo1), lines);
    // Every row has fewer than 1000 selections, so the expected lines also give the count.
    QCOMPARE(Untimed(Form->CountLbl->Caption()), UntimedSummary(lines.size()));
    QCOMPARE(Boxes->Texts(), messages);
    // The text stays as entered, even when the run ignored the list.
    QCOMPARE(Form->TranslateStrings->text(), text);
}

// Beyond the line edit's default limit of 32,767 characters: ten
// entries of 4000 letters, pasted as a user does.
void TstRunFrame::longPastedListIsReadWhole()
{
    QStringList entries;
    for (char letter = 'a'; letter <= 'j'; ++letter)
        entries.append(QString(4000, QChar(letter)));
    const QString text = entries.join(u',');
    // Ten times 4000 letters and nine commas.
    QCOMPARE(text.size(), 40009);
    SetSizes(*Form, 10, 1);
    PasteOver(Form->TranslateStrings, text);

    Click(Form->ComputeCBtn);

    QCOMPARE(Boxes->Texts(), QStringList());
    QCOMPARE(Form->TranslateStrings->text().size(), text.size());
    const QStringList lines = MemoLines(Form->Memo1);
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.last().size(), 4000);
    // With R 1 each line is a single entry, so the lines equal the list. QVERIFY keeps the long
    // texts out of a failure's output.
    QVERIFY(lines == entries);
}

void TstRunFrame::firstThousandLinesOnly_data()
{
    QTest::addColumn<TFormButton>("button");
    QTest::newRow("Permutations") << &TForm1::ComputePBtn;
    QTest::newRow("Permutations (Test Combo Unit)") << &TForm1::TestComboPermutesBtn;
}

void TstRunFrame::firstThousandLinesOnly()
{
    QFETCH(TFormButton, button);
    SetSizes(*Form, 7, 5);

    Click(Button(button));

    // 7 x 6 x 5 x 4 x 3 = 2520 permutations: the memo stops at the first 1000, while the summary
    // counts them all.
    QCOMPARE(MemoLines(Form->Memo1), ReferenceLines(TListing::Permutations, 7, 5, 1000));
    QCOMPARE(Form->Memo1->LineCount(), 1000);
    QCOMPARE(Untimed(Form->CountLbl->Caption()), UntimedSummary(2520));
}

void TstRunFrame::lineBreaksInDisplayStringsShowAsBlanks_data()
{
    firstThousandLinesOnly_data();
}

// A quoted entry keeps the line feed or carriage return pasted into it; in
// Results it shows as a blank, as in Display strings, so that each
// selection is still one line and the first 1000 are shown.
void TstRunFrame::lineBreaksInDisplayStringsShowAsBlanks()
{
    QFETCH(TFormButton, button);
    SetSizes(*Form, 7, 5);
    // Seven entries for N 7, three of them quoted with a line feed, a carriage return or both
    // inside.
    PasteOver(Form->TranslateStrings, "\"a\nb\",c,\"d\re\",f,g,h,\"i\r\nj\"");
    // Makes sure the field really kept the break; had the paste replaced it, the run would have
    // nothing to turn into blanks.
    QVERIFY(Form->TranslateStrings->text().contains(u'\n'));

    Click(Button(button));

    // Each break character becomes one blank, so the pair \r\n gives two.
    const QStringList shown{"a b", "c", "d e", "f", "g", "h", "i  j"};
    QStringList expected;
    for (const QString &numbers : ReferenceLines(TListing::Permutations, 7, 5, 1000)) {
        QStringList names;
        // Numbers start at 1 and the list at 0: "1,2,3,4,5" becomes "a b,c,d e,f,g".
        for (const QString &number : numbers.split(u','))
            names.append(shown.at(number.toInt() - 1));
        expected.append(names.join(u','));
    }
    QCOMPARE(MemoLines(Form->Memo1), expected);
    QCOMPARE(Form->Memo1->LineCount(), 1000);
    QCOMPARE(Untimed(Form->CountLbl->Caption()), UntimedSummary(2520));
    QCOMPARE(Boxes->Texts(), QStringList());
}

void TstRunFrame::summaryOnlyCountsEverySelection_data()
{
    AddRowPerButton("6, 3");
}

void TstRunFrame::summaryOnlyCountsEverySelection()
{
    QFETCH(TFormButton, button);
    QFETCH(TListing, listing);
    // A run that lists its lines comes first, so the empty memo below shows that the summary-only
    // run cleared it.
    Click(Button(button));
    QVERIFY(Form->Memo1->LineCount() > 0);
    Form->DisplayGrp->setItemIndex(1);

    Click(Button(button));

    QCOMPARE(Form->Memo1->toPlainText(), QString());
    QCOMPARE(Untimed(Form->CountLbl->Caption()), UntimedSummary(ReferenceCount(listing, 6, 3)));
    QCOMPARE(Boxes->Texts(), QStringList());
}

// R is lowered to N silently; the control shows it too.
void TstRunFrame::rAboveNIsLowered_data()
{
    AddRowPerButton("R 6, N 2");
}

void TstRunFrame::rAboveNIsLowered()
{
    QFETCH(TFormButton, button);
    QFETCH(TListing, listing);
    // R is set while N still allows 6. Lowering N afterwards leaves R alone, which the check two
    // lines on confirms.
    SetSizes(*Form, 6, 6);
    Form->NCount->setValue(2);
    QCOMPARE(Form->RCount->Value(), 6);

    Click(Button(button));

    QCOMPARE(Form->RCount->Value(), 2);
    QCOMPARE(Form->RCount->Text(), "2");
    // For 2, 2 that is "1,2" alone for combinations, and "1,2" and "2,1" for permutations.
    QCOMPARE(MemoLines(Form->Memo1), ReferenceLines(listing, 2, 2, 1000));
    QCOMPARE(Boxes->Texts(), QStringList());
}

// With N = 1 both of R's bounds are 1, so R's control applies none.
void TstRunFrame::emptySelection_data()
{
    AddRowPerButton("R 0");
}

void TstRunFrame::emptySelection()
{
    QFETCH(TFormButton, button);
    SetSizes(*Form, 1, 1);
    Form->RCount->setValue(0);
    QCOMPARE(Form->RCount->Value(), 0);

    Click(Button(button));

    // Choosing nothing can be done in one way, so the run shows one line, an empty one, and counts
    // 1. The line count tells this from a memo without lines.
    QCOMPARE(MemoLines(Form->Memo1), QStringList{QString()});
    QCOMPARE(Form->Memo1->LineCount(), 1);
    QCOMPARE(Untimed(Form->CountLbl->Caption()), UntimedSummary(1));
    QCOMPARE(Boxes->Texts(), QStringList());
}

// The range error ends the handler in StartRun: the memo is emptied, the
// summary and the cursor stay, and the window goes on.
void TstRunFrame::negativeR_data()
{
    AddRowPerButton("R -1");
}

void TstRunFrame::negativeR()
{
    QFETCH(TFormButton, button);
    SetSizes(*Form, 1, 1);
    // A good run first leaves a line and a summary, so that the failed run has something to clear
    // and something to keep.
    Click(Button(button));
    const QString summary = Form->CountLbl->Caption();
    QCOMPARE(Untimed(summary), UntimedSummary(1));
    Form->RCount->setValue(-1);

    Click(Button(button));

    QCOMPARE(Boxes->Texts(), QStringList{"Range check error"});
    QCOMPARE(Form->Memo1->toPlainText(), QString());
    QCOMPARE(Form->CountLbl->Caption(), summary);
    QCOMPARE(ScreenCursor(), crDefault);

    // A valid R again: the next run works as usual, and the box count stays at the one from the
    // failed run.
    Form->RCount->setValue(1);
    Click(Button(button));
    QCOMPARE(MemoLines(Form->Memo1), QStringList{"1"});
    QCOMPARE(Boxes->Seen.size(), 1);
}

WINDOW_TEST_MAIN(TstRunFrame)
#include "tst_runframe.moc"
