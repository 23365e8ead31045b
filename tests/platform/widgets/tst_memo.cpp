/*
 * Tests TMemo's line count, its appends and the TListing scope that groups many edits into one.
 * Outside a listing, edits reach the view and accessibility clients as they happen; inside one,
 * the count stays current while notifications wait until the listing ends, or until ShowSoFar is
 * called. A fresh window with a memo and a line edit is built for each test row, and a
 * TAccessibilityListener records what a screen reader would be told. Tests create or clear the
 * listener after their preparation, so that only the edits under test are counted.
 */
#include "AccessibilityListener.h"
#include "Memo.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <stdexcept>

class TstMemo : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lineCount_data();
    void lineCount();
    void userEditsAreCounted();
    void appendAfterTypedLineStartsANewLine();
    void wrappedLineCountsOnce();
    void scrollBarsFollowAppends();
    void tabLeavesTheMemo();
    void listingCountsLines_data();
    void listingCountsLines();
    void listingHoldsOnlyTheMemosText();
    void listingEnds_data();
    void listingEnds();
    void listingEndsLaidOutAtTheTop();
    void showSoFarTellsTheTextSoFar();
    void listingLeavesTheCaretAtTheStart_data();
    void listingLeavesTheCaretAtTheStart();
    void typingAfterAListingMovesTheCaret();

private:
    // Owns both widgets below, which are its children. The raw pointers are valid only between
    // init() and cleanup().
    std::unique_ptr<QWidget> Window;
    TMemo *Memo = nullptr;
    QLineEdit *Next = nullptr;
};

using TMemoAction = std::function<void(TMemo &)>;
// Needed so that the actions can travel through QTest's data table as QVariant values.
Q_DECLARE_METATYPE(TMemoAction)

void TstMemo::init()
{
    Window = std::make_unique<QWidget>();
    Window->resize(500, 450);
    Memo = new TMemo(Window.get());
    Memo->setGeometry(10, 10, 300, 200);
    Next = new QLineEdit(Window.get());
    Next->setGeometry(10, 300, 200, 24);
    Window->show();
    // Key events and focus checks rely on the window being active. A failure here makes QTest skip
    // the test function for that row.
    QVERIFY(QTest::qWaitForWindowActive(Window.get()));
}

void TstMemo::cleanup()
{
    // Deletes the memo and the line edit along with the window, so no text, caret or scroll
    // position carries over to the next row.
    Window.reset();
}

// The count is of text lines, where a break ends a line and does not start another. Text after the
// last break counts as one more line: "a\nb" has one break and a remainder, so 2, while "a\n\n"
// has two breaks and nothing after them, also 2.
void TstMemo::lineCount_data()
{
    QTest::addColumn<TMemoAction>("action");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << TMemoAction([](TMemo &) {}) << 0 << "";
    QTest::newRow("appended") << TMemoAction([](TMemo &m) {
        m.AppendLine("1,2,3");
        m.AppendLine("1,2,4");
    }) << 2 << "1,2,3\n1,2,4\n";
    // An empty line still counts, which sets this text of a single break apart from an empty memo
    // with 0 lines.
    QTest::newRow("appended empty line") << TMemoAction([](TMemo &m) { m.AppendLine(""); }) << 1 << "\n";
    QTest::newRow("cleared") << TMemoAction([](TMemo &m) {
        m.AppendLine("a");
        m.Clear();
    }) << 0 << "";
    QTest::newRow("cleared then appended") << TMemoAction([](TMemo &m) {
        m.AppendLine("a");
        m.AppendLine("b");
        m.Clear();
        m.AppendLine("");
        m.AppendLine("");
    }) << 2 << "\n\n";
    QTest::newRow("text without final break")
        << TMemoAction([](TMemo &m) { m.setPlainText("a\nb"); }) << 2 << "a\nb";
    QTest::newRow("empty line before the end")
        << TMemoAction([](TMemo &m) { m.setPlainText("a\n\n"); }) << 2 << "a\n\n";
}

void TstMemo::lineCount()
{
    QFETCH(TMemoAction, action);
    QFETCH(int, lines);
    QFETCH(QString, text);
    action(*Memo);
    QCOMPARE(Memo->LineCount(), lines);
    QCOMPARE(Memo->toPlainText(), text);
}

void TstMemo::userEditsAreCounted()
{
    Memo->setFocus();
    QTest::keyClicks(Memo, "abc");
    QCOMPARE(Memo->LineCount(), 1);
    QTest::keyClick(Memo, Qt::Key_Return);
    // Return only ends the line: the text is now "abc" and a break, and the empty line under it
    // counts once something is typed there.
    QCOMPARE(Memo->LineCount(), 1);
    QTest::keyClicks(Memo, "d");
    QCOMPARE(Memo->LineCount(), 2);
    // The first Backspace removes the "d" and the second the break, which leaves "abc".
    QTest::keyClick(Memo, Qt::Key_Backspace);
    QTest::keyClick(Memo, Qt::Key_Backspace);
    QCOMPARE(Memo->LineCount(), 1);
    QCOMPARE(Memo->toPlainText(), QStringLiteral("abc"));
}

void TstMemo::appendAfterTypedLineStartsANewLine()
{
    Memo->setFocus();
    QTest::keyClicks(Memo, "typed");
    // The typed line has no break yet, so the append has to finish it first; otherwise the two
    // would run together as "typed1,2,3".
    Memo->AppendLine("1,2,3");
    QCOMPARE(Memo->toPlainText(), QStringLiteral("typed\n1,2,3\n"));
    QCOMPARE(Memo->LineCount(), 2);
}

// Word wrap splits a long line on screen, and the scroll bar follows it into
// a view already shown, without a blinking caret repainting it; it is still
// one text line.
void TstMemo::wrappedLineCountsOnce()
{
    Next->setFocus();
    Memo->AppendLine(QStringLiteral("short"));
    // Runs the event loop so that the first line is on screen before the long one arrives.
    QTest::qWait(20);
    Memo->AppendLine(QStringLiteral("word ").repeated(200));
    QTRY_VERIFY(Memo->verticalScrollBar()->maximum() > 0);
    // The last block is the empty one after the final break, so the long line is the block before
    // it. Its layout holds several screen lines, yet LineCount() below adds only one for it.
    QVERIFY(Memo->document()->lastBlock().previous().layout()->lineCount() > 1);
    QCOMPARE(Memo->LineCount(), 2);
}

void TstMemo::scrollBarsFollowAppends()
{
    for (int i = 0; i < 1000; ++i)
        Memo->AppendLine(QString::number(i));
    // The bar may appear only after events are processed, hence the retrying check.
    QTRY_VERIFY(Memo->verticalScrollBar()->isVisible());
    // The range is in lines: 1000, less the few that fit into the memo's height.
    QVERIFY(Memo->verticalScrollBar()->maximum() > 900);
    Memo->Clear();
    QTRY_VERIFY(!Memo->verticalScrollBar()->isVisible());
}

void TstMemo::tabLeavesTheMemo()
{
    Memo->setFocus();
    QTest::keyClick(Memo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Next);
    // The Tab must move the focus without also being typed into the text.
    QCOMPARE(Memo->toPlainText(), QString());
}

// Inside a listing the document tells of its changes only at the end; the
// count follows the memo's own edits at once.
void TstMemo::listingCountsLines_data()
{
    QTest::addColumn<TMemoAction>("action");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("text");

    QTest::newRow("cleared") << TMemoAction([](TMemo &m) { m.Clear(); }) << 0 << "";
    QTest::newRow("cleared then appended") << TMemoAction([](TMemo &m) {
        m.Clear();
        m.AppendLine("1,2,3");
        m.AppendLine("");
    }) << 2 << "1,2,3\n\n";
    // No Clear() here, so the unfinished "typed" stays, is ended by the first append and counts as
    // the first of 3 lines.
    QTest::newRow("appended after the typed line") << TMemoAction([](TMemo &m) {
        m.AppendLine("1,2,3");
        m.AppendLine("1,2,4");
    }) << 3 << "typed\n1,2,3\n1,2,4\n";
    // Each break shows as one blank, a carriage return and line feed as two.
    QTest::newRow("line breaks inside appended lines are blanks") << TMemoAction([](TMemo &m) {
        m.Clear();
        m.AppendLine("a\nb,c\rd");
        m.AppendLine("e\r\nf");
        m.AppendLine(QStringLiteral(u"g\u2028h\u2029i\vj\fk\u0085l"));
    }) << 3 << "a b,c d\ne  f\ng h i j k l\n";
}

void TstMemo::listingCountsLines()
{
    QFETCH(TMemoAction, action);
    QFETCH(int, lines);
    QFETCH(QString, text);
    Memo->setFocus();
    // Gives every row the same unfinished line to start from; rows that begin with Clear() discard
    // it.
    QTest::keyClicks(Memo, "typed");
    TMemo::TListing listing(*Memo);
    action(*Memo);
    // Compared twice, here while the document's own change signals are held back and again after
    // End(), so the running count must agree with the final text.
    QCOMPARE(Memo->LineCount(), lines);
    listing.End();
    QCOMPARE(Memo->LineCount(), lines);
    QCOMPARE(Memo->toPlainText(), text);
}

namespace {

// The kinds of text change a client can be told of. Which one a listing sends depends on the text
// before and after: removed when it ends empty, inserted when it began empty, updated when one
// text replaced another.
const std::initializer_list<QAccessible::Event> TextEvents{
    QAccessible::TextInserted, QAccessible::TextRemoved, QAccessible::TextUpdated};

}  // namespace

// Other controls go on being heard while a run lists, and the memo is heard
// again at once after it.
void TstMemo::listingHoldsOnlyTheMemosText()
{
    TAccessibilityListener listener;
    Memo->AppendLine("1,2,3");
    listener.Clear();
    {
        TMemo::TListing listing(*Memo);
        Memo->Clear();
        Memo->AppendLine("1,2,4");
        Memo->AppendLine("1,2,5");
        // An edit in another widget, to show that only the memo is held back.
        Next->setText("7");
        QCOMPARE(listener.About(Memo, TextEvents).size(), 0);
        QCOMPARE(listener.About(Memo, {QAccessible::TextCaretMoved}).size(), 0);
        QVERIFY(!listener.About(Next, TextEvents).isEmpty());
        listing.End();
        const auto told = listener.About(Memo, TextEvents);
        QCOMPARE(told.size(), 1);
        // "1,2,3" was replaced by two new lines, so a single update carries the whole new text.
        QCOMPARE(told[0].Type, QAccessible::TextUpdated);
        QCOMPARE(told[0].Text, "1,2,4\n1,2,5\n");
        QVERIFY(listener.About(Memo, {QAccessible::TextCaretMoved}).size() <= 1);
    }
    listener.Clear();
    Memo->AppendLine("1,2,6");
    QVERIFY(!listener.About(Memo, {QAccessible::TextInserted}).isEmpty());
}

using TListingEnd = std::function<void(TMemo &, TAccessibilityListener &)>;
Q_DECLARE_METATYPE(TListingEnd)

// However a listing ends, its one notification comes then, and not before.
void TstMemo::listingEnds_data()
{
    QTest::addColumn<TListingEnd>("run");
    // A QCOMPARE that fails in here returns from this lambda only: the failure is recorded, but
    // the calling row carries on.
    const auto notYet = [](TAccessibilityListener &listener) {
        QCOMPARE(listener.Events().size(), 0);
    };
    // The destructor still runs after End() as the function returns. The count of exactly 1 in
    // listingEnds() shows that it sends nothing more.
    QTest::newRow("at End") << TListingEnd([=](TMemo &memo, TAccessibilityListener &listener) {
        TMemo::TListing listing(memo);
        memo.Clear();
        notYet(listener);
        listing.End();
    });
    QTest::newRow("with its scope") << TListingEnd([=](TMemo &memo, TAccessibilityListener &listener) {
        TMemo::TListing listing(memo);
        memo.Clear();
        notYet(listener);
    });
    QTest::newRow("left by an exception") << TListingEnd([=](TMemo &memo, TAccessibilityListener &listener) {
        try {
            // Declared inside the try block, so unwinding destroys the listing before the handler
            // is entered.
            TMemo::TListing listing(memo);
            memo.Clear();
            notYet(listener);
            throw std::runtime_error("Range check error");
        } catch (const std::runtime_error &) {
        }
    });
}

void TstMemo::listingEnds()
{
    QFETCH(TListingEnd, run);
    Memo->AppendLine("1,2,3");
    // Created after the append, which would otherwise be recorded as an event of its own.
    TAccessibilityListener listener;
    run(*Memo, listener);
    QCOMPARE(listener.About(Memo, TextEvents).size(), 1);
    QCOMPARE(listener.About(Memo, TextEvents)[0].Type, QAccessible::TextRemoved);
    QCOMPARE(Memo->LineCount(), 0);
}

// The view catches up once, as the listing ends, and stands where emptying
// the memo leaves it: at the top, however far it was scrolled.
void TstMemo::listingEndsLaidOutAtTheTop()
{
    for (int i = 0; i < 1000; ++i)
        Memo->AppendLine(QString::number(i));
    QTRY_VERIFY(Memo->verticalScrollBar()->maximum() > 900);
    // Far from the top, so that a view which kept its position would be noticed at the end.
    Memo->verticalScrollBar()->setValue(500);
    TMemo::TListing listing(*Memo);
    Memo->Clear();
    for (int i = 0; i < 600; ++i)
        Memo->AppendLine(QString::number(i));
    listing.End();
    // Checked without retrying: the layout has to be up to date when End() returns, with no event
    // loop in between.
    QVERIFY(Memo->verticalScrollBar()->maximum() > 500);
    QVERIFY(Memo->verticalScrollBar()->maximum() < 600);
    QCOMPARE(Memo->verticalScrollBar()->value(), 0);
    // Asks which line is really drawn at the top, since the scroll bar's value alone would not
    // prove it.
    QCOMPARE(Memo->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
}

// As before a message box: the memo is emptied on screen and told so, and
// the rest of the listing is told as it ends. A second listing opened
// meanwhile is no listing of its own.
void TstMemo::showSoFarTellsTheTextSoFar()
{
    Memo->AppendLine("1,2,3");
    TAccessibilityListener listener;
    TMemo::TListing listing(*Memo);
    // This temporary is ended and destroyed within the statement. If that closed the outer
    // listing, the Clear() below would be told at once, and the later append would not be held
    // back.
    TMemo::TListing(*Memo).End();
    Memo->Clear();
    Memo->ShowSoFar();
    const auto toldSoFar = listener.About(Memo, TextEvents);
    QCOMPARE(toldSoFar.size(), 1);
    QCOMPARE(toldSoFar[0].Type, QAccessible::TextRemoved);
    QTRY_VERIFY(!Memo->verticalScrollBar()->isVisible());
    listener.Clear();
    Memo->AppendLine("1,2,4");
    // ShowSoFar() does not end the listing, so this append is still held until End().
    QCOMPARE(listener.About(Memo, TextEvents).size(), 0);
    listing.End();
    const auto told = listener.About(Memo, TextEvents);
    QCOMPARE(told.size(), 1);
    // The removal has already been told, so the listing is now compared with an empty memo and
    // reports a pure insertion of the new line.
    QCOMPARE(told[0].Type, QAccessible::TextInserted);
    QCOMPARE(told[0].Text, "1,2,4\n");
}

// Wherever the caret stood, a listing leaves it at the start of its first
// line and the view at the top, telling at most one caret move; a selection
// that the listing replaces is told gone, and no other.
void TstMemo::listingLeavesTheCaretAtTheStart_data()
{
    QTest::addColumn<TMemoAction>("before");
    QTest::addColumn<int>("selectionsTold");
    const auto listed = [](TMemo &m) {
        for (int i = 0; i < 100; ++i)
            m.AppendLine(QString::number(i));
    };
    // Equal position and anchor place a bare caret; different ones select the text between them.
    const auto caretAt = [](TMemo &m, int position, int anchor) {
        QTextCursor caret(m.document());
        caret.setPosition(anchor);
        caret.setPosition(position, QTextCursor::KeepAnchor);
        m.setTextCursor(caret);
    };
    // clang-format off
    QTest::newRow("into an empty memo") << TMemoAction([](TMemo &) {}) << 0;
    QTest::newRow("over a listing, the caret at its start") << TMemoAction(listed) << 0;
    QTest::newRow("over a listing, the caret at its end") << TMemoAction([=](TMemo &m) {
        listed(m);
        m.moveCursor(QTextCursor::End);
    }) << 0;
    QTest::newRow("over a listing scrolled to its end, the caret inside a line")
        << TMemoAction([=](TMemo &m) {
        listed(m);
        // The ten one-digit lines take 2 characters each and the others 3, so position 250 lies on
        // line "86", which starts at 20 + 76 * 3 = 248.
        caretAt(m, 250, 250);
        m.verticalScrollBar()->setValue(m.verticalScrollBar()->maximum());
    }) << 0;
    QTest::newRow("over a selection") << TMemoAction([=](TMemo &m) {
        listed(m);
        // Selects from just after the "2" to the start of "10", text that the coming Clear()
        // removes.
        caretAt(m, 20, 5);
    }) << 1;
    // clang-format on
}

void TstMemo::listingLeavesTheCaretAtTheStart()
{
    QFETCH(TMemoAction, before);
    QFETCH(int, selectionsTold);
    before(*Memo);
    // Made after the row's preparation, whose own caret and selection events must not be counted.
    TAccessibilityListener listener;
    {
        TMemo::TListing listing(*Memo);
        Memo->Clear();
        for (int i = 0; i < 30; ++i)
            Memo->AppendLine(QStringLiteral("1,2,%1").arg(i));
    }
    // The block above has closed, so the listing was ended by its destructor, without a call to
    // End().
    QCOMPARE(Memo->textCursor().position(), 0);
    QVERIFY(!Memo->textCursor().hasSelection());
    QCOMPARE(Memo->verticalScrollBar()->value(), 0);
    QVERIFY(listener.About(Memo, {QAccessible::TextCaretMoved}).size() <= 1);
    QCOMPARE(listener.About(Memo, {QAccessible::TextSelectionChanged}).size(), selectionsTold);
    QCOMPARE(listener.About(Memo, TextEvents).size(), 1);
}

// The caret is held only while a listing goes in: typed text then goes in
// before it, and it moves past, as always.
void TstMemo::typingAfterAListingMovesTheCaret()
{
    {
        TMemo::TListing listing(*Memo);
        Memo->AppendLine("1,2,3");
    }
    Memo->setFocus();
    QTest::keyClicks(Memo, "ab");
    // The caret started at 0 in front of the listed text, and two typed characters carry it to 2.
    QCOMPARE(Memo->textCursor().position(), 2);
    QCOMPARE(Memo->toPlainText(), QStringLiteral("ab1,2,3\n"));
    // Outside a listing, an append goes to the end of the text and leaves the caret where the user
    // has it.
    Memo->AppendLine("1,2,4");
    QCOMPARE(Memo->textCursor().position(), 2);
}

QTEST_MAIN(TstMemo)
#include "tst_memo.moc"
