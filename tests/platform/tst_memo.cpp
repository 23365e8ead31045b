/*
 * Drives a memo in a shown window by calls and by key presses, and checks its text, line count,
 * scroll bar, focus and accessibility events. Before each test init() builds a new window with the
 * memo and a line edit, and cleanup() destroys it. The last test listens to both controls while a
 * notification group holds back the memo's events.
 */
#include "AccessibilityListener.h"
#include "Memo.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <functional>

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
    void notificationGroupHoldsOnlyTheMemosText();

private:
    // Owns the memo and the line edit as its children; the two plain pointers are valid from
    // init() to cleanup().
    std::unique_ptr<QWidget> Window;
    TMemo *Memo = nullptr;
    QLineEdit *Next = nullptr;
};

using TMemoAction = std::function<void(TMemo &)>;
// Lets a test table hold an action in a column.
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
    // Keyboard focus goes to the active window, so the tests that type or press Tab need it active
    // first.
    QVERIFY(QTest::qWaitForWindowActive(Window.get()));
}

void TstMemo::cleanup()
{
    Window.reset();
}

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
    // A final break closes the last line and opens no new one, so this text is the line a and an
    // empty line: 2, not 3.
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
    // The break ends abc without starting a counted line; the d typed next makes the second.
    QCOMPARE(Memo->LineCount(), 1);
    QTest::keyClicks(Memo, "d");
    QCOMPARE(Memo->LineCount(), 2);
    QTest::keyClick(Memo, Qt::Key_Backspace);
    // The first Backspace takes the d, the second the line break.
    QTest::keyClick(Memo, Qt::Key_Backspace);
    QCOMPARE(Memo->LineCount(), 1);
    QCOMPARE(Memo->toPlainText(), QStringLiteral("abc"));
}

void TstMemo::appendAfterTypedLineStartsANewLine()
{
    Memo->setFocus();
    QTest::keyClicks(Memo, "typed");
    // The typed line has no break yet, so AppendLine() has to put one before its own text as well
    // as after it.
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
    QTest::qWait(20);
    Memo->AppendLine(QStringLiteral("word ").repeated(200));
    // The scroll bar may change only once events are handled, so the check is retried.
    QTRY_VERIFY(Memo->verticalScrollBar()->maximum() > 0);
    // The text ends in a break, so the last block is empty and the long line is the one before it.
    QVERIFY(Memo->document()->lastBlock().previous().layout()->lineCount() > 1);
    QCOMPARE(Memo->LineCount(), 2);
}

void TstMemo::scrollBarsFollowAppends()
{
    for (int i = 0; i < 1000; ++i)
        Memo->AppendLine(QString::number(i));
    QTRY_VERIFY(Memo->verticalScrollBar()->isVisible());
    QVERIFY(Memo->verticalScrollBar()->maximum() > 900);
    Memo->Clear();
    QTRY_VERIFY(!Memo->verticalScrollBar()->isVisible());
}

void TstMemo::tabLeavesTheMemo()
{
    Memo->setFocus();
    QTest::keyClick(Memo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Next);
    QCOMPARE(Memo->toPlainText(), QString());
}

// Other controls go on being heard while a run lists, and the handler that
// listened before the group listens after it.
void TstMemo::notificationGroupHoldsOnlyTheMemosText()
{
    TAccessibilityListener listener;
    Memo->AppendLine("1,2,3");
    // Drops the events of the first line, which is there to give Clear() something to remove.
    listener.Clear();
    const std::initializer_list<QAccessible::Event> textEvents{
        QAccessible::TextInserted, QAccessible::TextRemoved, QAccessible::TextUpdated,
        QAccessible::TextCaretMoved};
    {
        TMemoNotificationGroup group(*Memo);
        Memo->Clear();
        Memo->AppendLine("1,2,4");
        Memo->AppendLine("1,2,5");
        Next->setText("7");
        QCOMPARE(listener.About(Memo, textEvents).size(), 0);
        QVERIFY(!listener.About(Next, textEvents).isEmpty());
        // Ends the group while it is still in scope, so that what it sends can be checked here:
        // one update with the final text, in place of events for the three changes.
        group.End();
        const auto told = listener.About(Memo, textEvents);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].Type, QAccessible::TextUpdated);
        QCOMPARE(told[0].Text, "1,2,4\n1,2,5\n");
    }
    listener.Clear();
    Memo->AppendLine("1,2,6");
    QVERIFY(!listener.About(Memo, {QAccessible::TextInserted}).isEmpty());
}

QTEST_MAIN(TstMemo)
#include "tst_memo.moc"
