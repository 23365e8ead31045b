// Every text interface of the window asked for every boundary type, before,
// at and after each offset of a few texts, and just outside them. Each call
// returns. Inside the text, the item at the offset holds it, the one before
// ends where it starts and the one after starts where it ends, with none
// only at the text's ends; "after" from 0 steps through the whole text, and
// no item splits a character. Outside it there is no item, at -1, -1. A call
// that never returns cannot be caught on the thread it hangs: a watchdog
// aborts the test after 2 s, naming the call.

#include "WindowTestKit.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QTextBoundaryFinder>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Aborts the process where a call marked by Enter has not reached Leave
// within the limit, naming it on standard error.
class TWatchdog {
public:
    // Starting the thread here, in the initializer list, means Watch() may run before the
    // constructor returns, so it may use only members declared ahead of Thread.
    explicit TWatchdog(std::chrono::milliseconds limit) : Limit(limit), Thread([this] { Watch(); }) {}
    // Stops and joins the watching thread before the members it uses go away. Stopping is set
    // under the lock, so Watch() cannot test it, miss the change and then sleep through the
    // notice.
    ~TWatchdog()
    {
        {
            const std::lock_guard lock(Mutex);
            Stopping = true;
        }
        Woken.notify_one();
        Thread.join();
    }
    TWatchdog(const TWatchdog &) = delete;
    TWatchdog &operator=(const TWatchdog &) = delete;

    // Name, start time and flag change under one lock, so the watcher cannot pair a new call's
    // name with an old call's time. Calls do not nest: a second Enter replaces the first.
    void Enter(std::string call)
    {
        const std::lock_guard lock(Mutex);
        Call = std::move(call);
        Since = std::chrono::steady_clock::now();
        InCall = true;
    }
    // Clearing the flag is enough: Call and Since keep their old values, which nobody reads until
    // the next Enter has set them again.
    void Leave()
    {
        const std::lock_guard lock(Mutex);
        InCall = false;
    }

private:
    // Runs on the watching thread. The wait gives up the mutex while it sleeps, so Enter and Leave
    // are not held up. With a limit of 2000 ms and a look every 100 ms, a hung call is named
    // roughly 2.0 to 2.1 s after it began.
    void Watch()
    {
        std::unique_lock lock(Mutex);
        // The predicate is tested before the first sleep too, so a stop requested before this
        // thread got here ends the loop at once.
        while (!Woken.wait_for(lock, 100ms, [this] { return Stopping; })) {
            if (InCall && std::chrono::steady_clock::now() - Since > Limit) {
                std::fprintf(stderr, "FAIL: %s did not return within %lld ms\n", Call.c_str(),
                             static_cast<long long>(Limit.count()));
                // abort() need not flush open streams, so the message is pushed out first.
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    const std::chrono::milliseconds Limit;
    std::mutex Mutex;
    std::condition_variable Woken;
    bool Stopping = false;
    bool InCall = false;
    std::string Call;
    // Has a meaning only while InCall is true. The steady clock keeps a change of the system time
    // from looking like a hang.
    std::chrono::steady_clock::time_point Since;
    std::thread Thread;  // last: it reads the members above
};

// Passes through the data table of itemsAtTheEdges as an int and is cast back there.
enum class TCall { Before, At, After };

const char *CallName(TCall call)
{
    switch (call) {
    case TCall::Before:
        return "textBeforeOffset";
    case TCall::At:
        return "textAtOffset";
    case TCall::After:
        return "textAfterOffset";
    }
    return "";
}

const char *BoundaryName(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::CharBoundary:
        return "characters";
    case QAccessible::WordBoundary:
        return "words";
    case QAccessible::SentenceBoundary:
        return "sentences";
    case QAccessible::ParagraphBoundary:
        return "paragraphs";
    case QAccessible::LineBoundary:
        return "lines";
    case QAccessible::NoBoundary:
        return "no boundary";
    }
    return "";
}

// What one call gave. Both offsets start at -1, so a call that leaves its out parameters alone and
// returns no text reads as "no item". Start and End count UTF-16 code units, and End is one past
// the last.
struct TAnswer {
    QString Text;
    int Start = -1;
    int End = -1;
};

// Each text interface the window's tree reaches, with the name it reads by.
void CollectTextInterfaces(QAccessibleInterface *node, QList<QAccessibleInterface *> &found)
{
    // A node is listed ahead of its children, and the walk goes on below it even if it has text
    // itself, so a spin edit's inner parts are reached as well. The list borrows the pointers:
    // nothing here deletes them.
    if (node->textInterface())
        found.append(node);
    for (int k = 0; k < node->childCount(); ++k) {
        if (QAccessibleInterface *child = node->child(k))
            CollectTextInterfaces(child, found);
    }
}

QString Describe(QAccessibleInterface *node)
{
    // Relies on a QObject behind the interface. The accessible name is added in quotes only if
    // there is one, so an unnamed control shows by its object name alone.
    const QString name = node->text(QAccessible::Name);
    return node->object()->objectName() + (name.isEmpty() ? QString() : " \"" + name + '"');
}

// Where the toolkit's own segmentation of the whole text puts the edges of
// the characters a user sees.
QList<int> CharacterEdges(const QString &text)
{
    QList<int> edges{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype edge = finder.toNextBoundary(); edge > 0; edge = finder.toNextBoundary())
        edges.append(int(edge));
    return edges;
}

// Texts with no character a control of the window changes: each reads back
// as set.
void AddTexts()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("one character") << "7";
    QTest::newRow("words one blank apart") << "a b c d e f";
    QTest::newRow("ending in a blank") << "1,2 ";
    QTest::newRow("two sentences") << "No more. Done.";
    // The line break at the end leaves an empty last line behind it, so the offset at the text's
    // end lies past a break.
    QTest::newRow("two result lines") << "1,2,3\n1,2,4\n";
    QTest::newRow("e and a combining acute") << "cafe\u0301 ok";
    // The letter takes two code units, 1 and 2, so offset 2 falls in the middle of a character.
    QTest::newRow("a letter outside the BMP") << "a" + QString::fromUcs4(U"\U0001D5A0") + "b c";
    QTest::newRow("several blanks and punctuation") << "Hi,   you. Done!";
    QTest::newRow("an empty paragraph") << "a\n\nb";
}

}  // namespace

class TstTextBoundaries : public TWindowTest {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every data row, so each text meets a fresh window and
    // no row sees what another one set.
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void everyCallAnswersInsideTheText_data();
    void everyCallAnswersInsideTheText();
    void itemsAtTheEdges_data();
    void itemsAtTheEdges();

private:
    TAnswer Ask(QAccessibleInterface *node, TCall call, int offset, QAccessible::TextBoundaryType type);
    // One watching thread serves the whole test object, across all the windows it opens.
    TWatchdog Watchdog{2000ms};
};

// Makes one call under the watchdog; node must have a text interface. The label is built before
// Enter runs, so the time spent reading the text for it does not count towards the limit.
TAnswer TstTextBoundaries::Ask(QAccessibleInterface *node, TCall call, int offset,
                               QAccessible::TextBoundaryType type)
{
    Watchdog.Enter(
        QString("%1 of %2 at %3 by %4 in \"%5\"")
            .arg(CallName(call), Describe(node))
            .arg(offset)
            .arg(BoundaryName(type), node->textInterface()->text(0, node->textInterface()->characterCount()))
            .toStdString());
    QAccessibleTextInterface *text = node->textInterface();
    TAnswer answer;
    switch (call) {
    case TCall::Before:
        answer.Text = text->textBeforeOffset(offset, type, &answer.Start, &answer.End);
        break;
    case TCall::At:
        answer.Text = text->textAtOffset(offset, type, &answer.Start, &answer.End);
        break;
    case TCall::After:
        answer.Text = text->textAfterOffset(offset, type, &answer.Start, &answer.End);
        break;
    }
    Watchdog.Leave();
    return answer;
}

void TstTextBoundaries::everyCallAnswersInsideTheText_data()
{
    AddTexts();
}

// The same text in Display strings, Results, N and R; every other text
// interface (the labels, the spin edits' inner parts) as it stands.
void TstTextBoundaries::everyCallAnswersInsideTheText()
{
    QFETCH(QString, text);
    Form->TranslateStrings->setText(text);
    Form->Memo1->setPlainText(text);
    Form->NCount->Edit()->setText(text);
    Form->RCount->Edit()->setText(text);

    QList<QAccessibleInterface *> nodes;
    CollectTextInterfaces(QAccessible::queryAccessibleInterface(Form.get()), nodes);
    QStringList asked;
    for (QAccessibleInterface *node : nodes)
        asked.append(node->object()->objectName());
    // Without this check a control that lost its text interface would simply not be asked, and the
    // test would pass without it.
    for (const char *control : {"TranslateStrings", "Memo1", "NCount", "RCount"})
        QVERIFY2(asked.contains(control), control);

    // Faults are gathered rather than stopping the test, so one run shows every offset and
    // boundary type that goes wrong.
    QStringList wrong;
    const auto note = [&](TCall call, QAccessibleInterface *node, int offset,
                          QAccessible::TextBoundaryType type, const TAnswer &answer, const char *fault) {
        wrong.append(QString("%1 of %2 at %3 by %4: \"%5\" %6..%7: %8")
                         .arg(CallName(call), Describe(node))
                         .arg(offset)
                         .arg(BoundaryName(type), answer.Text)
                         .arg(answer.Start)
                         .arg(answer.End)
                         .arg(fault));
    };
    for (QAccessibleInterface *node : std::as_const(nodes)) {
        QAccessibleTextInterface *text = node->textInterface();
        const int length = text->characterCount();
        // Taken from each node's own text, since labels and other parts do not hold the text of
        // the row.
        const QList<int> edges = CharacterEdges(text->text(0, length));
        for (const auto type :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
            // From 0, each item starts where the last one ended, up to the end.
            int reached = 0;
            // Bounds the walk to length + 1 items. Items that never move forward would otherwise
            // repeat for ever unseen by the watchdog, since each single call returns.
            int steps = 0;
            // "No more. Done." by sentences: At 0 gives 0..9, After from 0 gives 9..14, and
            // reached is then 14, the length, which ends the walk. An empty text never enters the
            // body, and 0 of 0 counts as reached.
            for (TAnswer item = Ask(node, TCall::At, 0, type);
                 item.Start >= 0 && reached < length && steps++ <= length;
                 item = Ask(node, TCall::After, item.Start, type)) {
                if (item.Start != reached || item.End <= item.Start)
                    note(TCall::After, node, item.Start, type, item, "not the next item");
                reached = item.End;
            }
            // Catches a walk that broke off early with no item, which the check inside the loop
            // cannot see.
            if (reached != length)
                wrong.append(QString("%1 by %2: \"after\" from 0 reached %3 of %4")
                                 .arg(Describe(node), BoundaryName(type))
                                 .arg(reached)
                                 .arg(length));

            // For a text of 5 units this runs from -2 to 6: -2, -1 and 6 are outside, while 5, the
            // place after the last character, still counts as inside.
            for (int offset = -2; offset <= length + 1; ++offset) {
                // Asked once per offset and kept, because the items before and after are judged by
                // where this one starts and ends.
                const TAnswer at = Ask(node, TCall::At, offset, type);
                for (const TCall call : {TCall::Before, TCall::At, TCall::After}) {
                    const TAnswer answer = call == TCall::At ? at : Ask(node, call, offset, type);
                    // All three must agree. A half-set answer, such as -1..3, is not "none" and
                    // inside the text fails the range check below.
                    const bool none = answer.Start == -1 && answer.End == -1 && answer.Text.isEmpty();
                    if (offset < 0 || offset > length) {
                        if (!none)
                            note(call, node, offset, type, answer, "an item outside the text");
                        continue;
                    }
                    if (none) {
                        // None only where the text has no such item.
                        const bool noNeighbour = (call == TCall::Before && at.Start == 0)
                            || (call == TCall::After && at.End == length);
                        if (!noNeighbour)
                            note(call, node, offset, type, answer, "no item where there is one");
                        continue;
                    }
                    // The range is tested first, so text() is asked only for offsets that lie in
                    // the text. A bad range ends the checks for this answer, as its place would
                    // mean nothing.
                    if (!(0 <= answer.Start && answer.Start <= answer.End && answer.End <= length)
                        || answer.Text != text->text(answer.Start, answer.End)) {
                        note(call, node, offset, type, answer, "not a range of the text");
                        continue;
                    }
                    // No continue here: an answer that splits a character is still checked for its
                    // place and may be noted twice.
                    if (!edges.contains(answer.Start) || !edges.contains(answer.End))
                        note(call, node, offset, type, answer, "splits a character");
                    bool placed = false;
                    switch (call) {
                    case TCall::At:
                        // At the end, the last item, or an empty one there.
                        placed = answer.Start <= offset && (offset < answer.End || answer.End == length);
                        break;
                    case TCall::Before:
                        // The item before must hold something, whereas the one after may be empty:
                        // after the last character, both no item and an empty one at the end are
                        // accepted.
                        placed = answer.End == at.Start && answer.Start < answer.End;
                        break;
                    case TCall::After:
                        placed = answer.Start == at.End;
                        break;
                    }
                    if (!placed)
                        note(call, node, offset, type, answer, "does not meet the item at the offset");
                }
            }
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

void TstTextBoundaries::itemsAtTheEdges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("type");
    QTest::addColumn<int>("call");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("start");
    // There is no column for the end, which the test works out from start and the size of
    // expected. The values must be streamed in the order of the columns above.
    const auto row = [](const char *name, const QString &text, int offset, QAccessible::TextBoundaryType type,
                        TCall call, const QString &expected, int start) {
        QTest::newRow(name) << text << offset << type << int(call) << expected << start;
    };
    const QString words = "a b c d e f";
    const QString acute = "cafe\u0301 ok";
    const QString sansA = QString::fromUcs4(U"\U0001D5A0");
    // Offsets: a at 0, the letter at 1 and 2, b at 3, the blank at 4, c at 5.
    const QString wide = "a" + sansA + "b c";
    row("the word at the end is the last one", words, 11, QAccessible::WordBoundary, TCall::At, "f", 10);
    row("before the last word, the blank between", words, 10, QAccessible::WordBoundary, TCall::Before, " ",
        9);
    row("after the first word, the blank between", words, 0, QAccessible::WordBoundary, TCall::After, " ", 1);
    // By characters the end holds an empty item, 11..11, where by words the same offset gives the
    // last word, 10..11.
    row("no character at the end", words, 11, QAccessible::CharBoundary, TCall::At, "", 11);
    row("before the end, the last character", words, 11, QAccessible::CharBoundary, TCall::Before, "f", 10);
    row("the sentence at the end is the last one", "No more. Done.", 14, QAccessible::SentenceBoundary,
        TCall::At, "Done.", 9);
    row("the sentence before the second", "No more. Done.", 9, QAccessible::SentenceBoundary, TCall::Before,
        "No more. ", 0);
    row("a blank at the end is an item", "1,2 ", 4, QAccessible::WordBoundary, TCall::At, " ", 3);
    row("a paragraph keeps its line break", "1,2,3\n1,2,4", 2, QAccessible::ParagraphBoundary, TCall::At,
        "1,2,3\n", 0);
    row("the line of a one-line text is the text", "1,2 ", 4, QAccessible::LineBoundary, TCall::At, "1,2 ",
        0);
    row("e and its acute are one character", acute, 3, QAccessible::CharBoundary, TCall::At, "e\u0301", 3);
    row("the acute's offset is in that character", acute, 4, QAccessible::CharBoundary, TCall::At, "e\u0301",
        3);
    row("after e and its acute, the blank", acute, 3, QAccessible::CharBoundary, TCall::After, " ", 5);
    row("the word holds the acute", acute, 5, QAccessible::WordBoundary, TCall::Before, "cafe\u0301", 0);
    row("a letter outside the BMP is one character", wide, 1, QAccessible::CharBoundary, TCall::At, sansA, 1);
    row("its second half is in that character", wide, 2, QAccessible::CharBoundary, TCall::At, sansA, 1);
    row("before the letter after it, the whole letter", wide, 3, QAccessible::CharBoundary, TCall::Before,
        sansA, 1);
    row("after a Devanagari letter, the letter outside the BMP is still whole", "\u0915" + sansA, 1,
        QAccessible::CharBoundary, TCall::At, sansA, 1);
    row("the word holds the letter outside the BMP", wide, 2, QAccessible::WordBoundary, TCall::At,
        "a" + sansA + "b", 0);
    // The comma at 2 and the blanks at 3 to 5 make one item, 2..6.
    row("several blanks and a sign are one item", "Hi,   you.", 4, QAccessible::WordBoundary, TCall::At,
        ",   ", 2);
    row("an empty paragraph is its line break", "a\n\nb", 2, QAccessible::ParagraphBoundary, TCall::At, "\n",
        2);
    row("line breaks are words one by one", "a\n\nb", 1, QAccessible::WordBoundary, TCall::After, "\n", 2);
}

// Display strings, N and Results, by what a reader hears at the ends of
// their text and around characters of more than one code unit.
void TstTextBoundaries::itemsAtTheEdges()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, type);
    QFETCH(int, call);
    QFETCH(QString, expected);
    QFETCH(int, start);
    Form->TranslateStrings->setText(text);
    Form->NCount->Edit()->setText(text);
    Form->Memo1->setPlainText(text);
    for (QWidget *control : {static_cast<QWidget *>(Form->TranslateStrings),
                             static_cast<QWidget *>(Form->NCount), static_cast<QWidget *>(Form->Memo1)}) {
        // Asks the spin edit's own interface here, though its text was set through the inner edit.
        const TAnswer answer = Ask(QAccessible::queryAccessibleInterface(control), TCall(call), offset, type);
        QCOMPARE(answer.Text, expected);
        QCOMPARE(answer.Start, start);
        QCOMPARE(answer.End, start + expected.size());
    }
}

WINDOW_TEST_MAIN(TstTextBoundaries)
#include "tst_textboundaries.moc"
