// Every text interface of the window asked for every boundary type, before,
// at and after each offset of a few texts, and just outside them: each call
// returns, with an item inside the text (the one at the offset holding it,
// the one before ending before it, the one after starting after it), or no
// item at -1, -1. A call that never returns cannot be caught on the thread it
// hangs: a watchdog aborts the test after 2 s, naming the call.

#include "WindowTestKit.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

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
    explicit TWatchdog(std::chrono::milliseconds limit) : Limit(limit), Thread([this] { Watch(); }) {}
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

    void Enter(std::string call)
    {
        const std::lock_guard lock(Mutex);
        Call = std::move(call);
        Since = std::chrono::steady_clock::now();
        InCall = true;
    }
    void Leave()
    {
        const std::lock_guard lock(Mutex);
        InCall = false;
    }

private:
    void Watch()
    {
        std::unique_lock lock(Mutex);
        while (!Woken.wait_for(lock, 100ms, [this] { return Stopping; })) {
            if (InCall && std::chrono::steady_clock::now() - Since > Limit) {
                std::fprintf(stderr, "FAIL: %s did not return within %lld ms\n", Call.c_str(),
                             static_cast<long long>(Limit.count()));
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
    std::chrono::steady_clock::time_point Since;
    std::thread Thread;  // last: it reads the members above
};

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

struct TAnswer {
    QString Text;
    int Start = -1;
    int End = -1;
};

// Each text interface the window's tree reaches, with the name it reads by.
void CollectTextInterfaces(QAccessibleInterface *node, QList<QAccessibleInterface *> &found)
{
    if (node->textInterface())
        found.append(node);
    for (int k = 0; k < node->childCount(); ++k) {
        if (QAccessibleInterface *child = node->child(k))
            CollectTextInterfaces(child, found);
    }
}

QString Describe(QAccessibleInterface *node)
{
    const QString name = node->text(QAccessible::Name);
    return node->object()->objectName() + (name.isEmpty() ? QString() : " \"" + name + '"');
}

}  // namespace

class TstTextBoundaries : public TWindowTest {
    Q_OBJECT

private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void everyCallAnswersInsideTheText_data();
    void everyCallAnswersInsideTheText();
    void itemsAtTheEdges_data();
    void itemsAtTheEdges();

private:
    TAnswer Ask(QAccessibleInterface *node, TCall call, int offset, QAccessible::TextBoundaryType type);
    TWatchdog Watchdog{2000ms};
};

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
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("one character") << "7";
    QTest::newRow("words one blank apart") << "a b c d e f";
    QTest::newRow("ending in a blank") << "1,2 ";
    QTest::newRow("two sentences") << "No more. Done.";
    QTest::newRow("two result lines") << "1,2,3\n1,2,4\n";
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
    for (const char *control : {"TranslateStrings", "Memo1", "NCount", "RCount"})
        QVERIFY2(asked.contains(control), control);

    QStringList wrong;
    for (QAccessibleInterface *node : std::as_const(nodes)) {
        const int length = node->textInterface()->characterCount();
        for (const auto type :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
            for (int offset = -2; offset <= length + 1; ++offset) {
                const bool inside = offset >= 0 && offset <= length;
                const TAnswer at = Ask(node, TCall::At, offset, type);
                for (const TCall call : {TCall::Before, TCall::At, TCall::After}) {
                    const TAnswer answer = call == TCall::At ? at : Ask(node, call, offset, type);
                    const bool none = answer.Start == -1 && answer.End == -1 && answer.Text.isEmpty();
                    const bool within = 0 <= answer.Start && answer.Start <= answer.End
                        && answer.End <= length
                        && answer.Text == node->textInterface()->text(answer.Start, answer.End);
                    bool placed = false;
                    switch (call) {
                    case TCall::At:
                        // Inside the text there is always an item, and it holds the offset.
                        placed = inside ? within && answer.Start <= offset && offset <= answer.End : none;
                        break;
                    case TCall::Before:
                        placed = none || (inside && within && answer.End <= at.Start);
                        break;
                    case TCall::After:
                        placed = none || (inside && within && answer.Start >= at.End);
                        break;
                    }
                    if (!placed)
                        wrong.append(QString("%1 of %2 at %3 by %4: \"%5\" %6..%7")
                                         .arg(CallName(call), Describe(node))
                                         .arg(offset)
                                         .arg(BoundaryName(type), answer.Text)
                                         .arg(answer.Start)
                                         .arg(answer.End));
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
    const auto row = [](const char *name, const QString &text, int offset, QAccessible::TextBoundaryType type,
                        TCall call, const QString &expected) {
        QTest::newRow(name) << text << offset << type << int(call) << expected;
    };
    const QString words = "a b c d e f";
    row("the word at the end is the last one", words, 11, QAccessible::WordBoundary, TCall::At, "f");
    row("before the last word, the blank between", words, 10, QAccessible::WordBoundary, TCall::Before, " ");
    row("after the first word, the blank between", words, 0, QAccessible::WordBoundary, TCall::After, " ");
    row("no character at the end", words, 11, QAccessible::CharBoundary, TCall::At, "");
    row("before the end, the last character", words, 11, QAccessible::CharBoundary, TCall::Before, "f");
    row("the sentence at the end is the last one", "No more. Done.", 14, QAccessible::SentenceBoundary,
        TCall::At, "Done.");
    row("the sentence before the second", "No more. Done.", 9, QAccessible::SentenceBoundary, TCall::Before,
        "No more. ");
    row("a blank at the end is an item", "1,2 ", 4, QAccessible::WordBoundary, TCall::At, " ");
    row("a paragraph keeps its line break", "1,2,3\n1,2,4", 2, QAccessible::ParagraphBoundary, TCall::At,
        "1,2,3\n");
    row("the line of a one-line edit is its text", "1,2 ", 4, QAccessible::LineBoundary, TCall::At, "1,2 ");
}

// Display strings and N, by what a reader hears at the ends of their text.
void TstTextBoundaries::itemsAtTheEdges()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, type);
    QFETCH(int, call);
    QFETCH(QString, expected);
    Form->TranslateStrings->setText(text);
    Form->NCount->Edit()->setText(text);
    for (QWidget *control :
         {static_cast<QWidget *>(Form->TranslateStrings), static_cast<QWidget *>(Form->NCount)}) {
        const TAnswer answer = Ask(QAccessible::queryAccessibleInterface(control), TCall(call), offset, type);
        QCOMPARE(answer.Text, expected);
    }
}

WINDOW_TEST_MAIN(TstTextBoundaries)
#include "tst_textboundaries.moc"
