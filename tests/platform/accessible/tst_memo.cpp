// The memo as a screen reader reads it: its lines as shown, a wrapped line
// as several, and each character where the editor draws it, in view or out
// of it; the caret, the selection and edits as the user's.

#include "AccessibilityListener.h"
#include "CharacterPoints.h"
#include "Memo.h"
#include "accessible/AccessibleInterfaces.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

namespace {

struct TReadLine {
    QString Text;
    int Start = -1;
    int End = -1;
};

// The line the view shows at its top: the first, or one far down.
void AddTopLines()
{
    QTest::addColumn<int>("topLine");
    QTest::newRow("at the top") << 0;
    QTest::newRow("scrolled down") << 40;
}

}  // namespace

class TstMemoAccessible : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lineBoundaries_data();
    void lineBoundaries();
    void charactersWordsAndSentences_data();
    void charactersWordsAndSentences();
    void visibleLinesLieOneLineHeightApart_data();
    void visibleLinesLieOneLineHeightApart();
    void pointInsideACharacterMapsBackToIt_data();
    void pointInsideACharacterMapsBackToIt();
    void charactersOfSeveralUnitsAreWhole();
    void scrolledOutLinesLieOutsideTheViewport();
    void wrappedLineReadsAsTheLinesItShows();
    void scrollToSubstringShowsItAndLeavesTheCaret();
    void caretAndSelectionAreTheUsers();
    void editsGoInAsTyped();
    void attributesAreOneRunOfTheFont();

private:
    QAccessibleTextInterface *Text() const;
    QRect Viewport() const;
    int LineStart(int line) const;
    int LinePitch() const;
    void ListLines(int count);
    QList<TReadLine> ReadLines() const;

    std::unique_ptr<TAccessibilityListener> Listener;
    std::unique_ptr<QWidget> Window;
    TMemo *Memo = nullptr;
};

// As the program's application object does, before any widget exists.
void TstMemoAccessible::initTestCase()
{
    InstallAccessibleInterfaces();
}

void TstMemoAccessible::init()
{
    // On before the control is built, as under a running screen reader.
    Listener = std::make_unique<TAccessibilityListener>();
    Window = std::make_unique<QWidget>();
    Window->resize(500, 450);
    Memo = new TMemo(Window.get());
    Memo->setGeometry(30, 20, 300, 200);
    Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
}

void TstMemoAccessible::cleanup()
{
    Window.reset();
    Listener.reset();
}

QAccessibleTextInterface *TstMemoAccessible::Text() const
{
    return QAccessible::queryAccessibleInterface(Memo)->textInterface();
}

// The viewport's rectangle on the screen.
QRect TstMemoAccessible::Viewport() const
{
    return {Memo->viewport()->mapToGlobal(QPoint(0, 0)), Memo->viewport()->size()};
}

int TstMemoAccessible::LineStart(int line) const
{
    return Memo->document()->findBlockByNumber(line).position();
}

// How far apart the editor draws its lines: the height it lays a one-line
// block out at, which the font's line spacing falls short of where the face's
// leading is negative.
int TstMemoAccessible::LinePitch() const
{
    const QTextBlock first = Memo->document()->firstBlock();
    return qRound(Memo->document()->documentLayout()->blockBoundingRect(first).height());
}

// "line 0" to "line <count - 1>", each short enough to show on one line.
void TstMemoAccessible::ListLines(int count)
{
    TMemo::TListing listing(*Memo);
    for (int i = 0; i < count; ++i)
        Memo->AppendLine(QStringLiteral("line %1").arg(i));
}

// Every line from the first on, as a screen reader steps through them.
QList<TReadLine> TstMemoAccessible::ReadLines() const
{
    QList<TReadLine> lines;
    TReadLine line;
    line.Text = Text()->textAtOffset(0, QAccessible::LineBoundary, &line.Start, &line.End);
    while (line.Start >= 0 && lines.size() <= Text()->characterCount()) {
        lines.append(line);
        line.Text = Text()->textAfterOffset(line.Start, QAccessible::LineBoundary, &line.Start, &line.End);
    }
    return lines;
}

void TstMemoAccessible::lineBoundaries_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // "1,2,3\n1,2,4\n": the lines start at 0, 6 and 12, each holding its
    // line break, the last one empty.
    // clang-format off
    QTest::newRow("the first line has none before it")    << 0  << "1,2,3\n" << ""         << "1,2,4\n";
    QTest::newRow("inside a line")                         << 3  << "1,2,3\n" << ""         << "1,2,4\n";
    QTest::newRow("a line holds its own break")            << 5  << "1,2,3\n" << ""         << "1,2,4\n";
    QTest::newRow("the second line")                       << 6  << "1,2,4\n" << "1,2,3\n" << "";
    QTest::newRow("the empty line after the last break")   << 12 << ""         << "1,2,4\n" << "";
    // clang-format on
}

void TstMemoAccessible::lineBoundaries()
{
    QFETCH(int, offset);
    QFETCH(QString, at);
    QFETCH(QString, before);
    QFETCH(QString, after);
    Memo->AppendLine("1,2,3");
    Memo->AppendLine("1,2,4");
    int start = -1;
    int end = -1;
    QCOMPARE(Text()->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), at);
    QCOMPARE(Text()->text(start, end), at);
    QVERIFY(start <= offset && (offset < end || end == Text()->characterCount()));
    QCOMPARE(Text()->textBeforeOffset(offset, QAccessible::LineBoundary, &start, &end), before);
    QCOMPARE(Text()->textAfterOffset(offset, QAccessible::LineBoundary, &start, &end), after);
    if (offset == 0)
        QCOMPARE(start, 6);
    QCOMPARE(Text()->textAtOffset(13, QAccessible::LineBoundary, &start, &end), QString());
    QCOMPARE(start, -1);
}

void TstMemoAccessible::charactersWordsAndSentences_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<QString>("at");
    // "red green\nNo more. Done.\n"
    // clang-format off
    QTest::newRow("a character")                 << 1  << QAccessible::CharBoundary     << "e";
    QTest::newRow("a line break is a character") << 9  << QAccessible::CharBoundary     << "\n";
    QTest::newRow("a word")                      << 6  << QAccessible::WordBoundary     << "green";
    QTest::newRow("a word on the next line")     << 11 << QAccessible::WordBoundary     << "No";
    QTest::newRow("a sentence")                  << 20 << QAccessible::SentenceBoundary << "Done.\n";
    // clang-format on
}

void TstMemoAccessible::charactersWordsAndSentences()
{
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(QString, at);
    Memo->AppendLine("red green");
    Memo->AppendLine("No more. Done.");
    int start = -1;
    int end = -1;
    QCOMPARE(Text()->textAtOffset(offset, boundary, &start, &end), at);
    QCOMPARE(Text()->text(start, end), at);
}

void TstMemoAccessible::visibleLinesLieOneLineHeightApart_data()
{
    AddTopLines();
}

// Each visible line lies inside the viewport, its characters side by side
// on one row, and the next line one line height below it.
void TstMemoAccessible::visibleLinesLieOneLineHeightApart()
{
    QFETCH(int, topLine);
    ListLines(100);
    Memo->verticalScrollBar()->setValue(topLine);
    const QRect viewport = Viewport();
    const int lineHeight = LinePitch();
    int shown = 0;
    for (int line = topLine; Viewport().contains(Text()->characterRect(LineStart(line + 1))); ++line) {
        const QRect first = Text()->characterRect(LineStart(line));
        QVERIFY2(viewport.contains(first), qPrintable(QString("line %1").arg(line)));
        QCOMPARE(first.height(), lineHeight);
        QCOMPARE(Text()->characterRect(LineStart(line + 1)).top(), first.top() + lineHeight);
        for (int offset = LineStart(line); offset + 1 < LineStart(line + 1) - 1; ++offset) {
            const QRect character = Text()->characterRect(offset);
            const QRect next = Text()->characterRect(offset + 1);
            QVERIFY(character.width() > 0);
            QCOMPARE(next.top(), character.top());
            QCOMPARE(next.left(), character.right() + 1);
        }
        ++shown;
    }
    QVERIFY(shown >= 200 / lineHeight - 2);
    if (topLine == 0)
        QVERIFY(Text()->characterRect(0).top() - viewport.top() < lineHeight);
}

void TstMemoAccessible::pointInsideACharacterMapsBackToIt_data()
{
    AddTopLines();
}

// Any point of a visible character, its corners included, gives back its
// offset; a point outside the viewport gives none.
void TstMemoAccessible::pointInsideACharacterMapsBackToIt()
{
    QFETCH(int, topLine);
    ListLines(100);
    Memo->verticalScrollBar()->setValue(topLine);
    for (int offset = LineStart(topLine); offset < LineStart(topLine + 3); ++offset) {
        const QRect character = Text()->characterRect(offset);
        for (const QPoint point : {character.center(), character.topLeft(), character.bottomRight()})
            QCOMPARE(Text()->offsetAtPoint(point), offset);
    }
    QCOMPARE(Text()->offsetAtPoint(Viewport().topLeft() - QPoint(1, 1)), -1);
    QCOMPARE(Text()->offsetAtPoint(Viewport().bottomLeft() + QPoint(0, 1)), -1);
}

// A letter with its accent and a letter outside the BMP are one character
// each, as is every other character and line break; a point right of a
// line's break, or below the last line, is in none.
void TstMemoAccessible::charactersOfSeveralUnitsAreWhole()
{
    Memo->AppendLine("cafe\u0301 ok");
    Memo->AppendLine("a" + QString::fromUcs4(U"\U0001D5A0") + "b c");
    const QStringList faults = CharacterPointFaults(Text(), 0, Text()->characterCount());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    const QRect lineBreak = Text()->characterRect(8);
    QCOMPARE(Text()->offsetAtPoint(lineBreak.center() + QPoint(lineBreak.width(), 0)), -1);
    const QRect last = Text()->characterRect(Text()->characterCount() - 1);
    QCOMPARE(Text()->offsetAtPoint(last.center() + QPoint(0, 3 * last.height())), -1);
}

// Lines above the view lie above the viewport, lines below it below: each
// line is wholly in view or wholly out, and those in view follow each other.
void TstMemoAccessible::scrolledOutLinesLieOutsideTheViewport()
{
    ListLines(100);
    Memo->verticalScrollBar()->setValue(40);
    const QRect viewport = Viewport();
    QList<int> inView;
    for (int line = 0; line < 100; ++line) {
        const QRect first = Text()->characterRect(LineStart(line));
        const QString where = QString("line %1 at y %2").arg(line).arg(first.top());
        if (viewport.contains(first)) {
            inView.append(line);
        } else if (line < 40) {
            QVERIFY2(first.bottom() < viewport.top(), qPrintable(where));
        } else {
            QVERIFY2(first.top() > viewport.bottom() - first.height(), qPrintable(where));
            QVERIFY2(inView.isEmpty() || line > inView.last(), qPrintable(where));
        }
    }
    QVERIFY(!inView.isEmpty());
    QCOMPARE(inView.first(), 40);
    QCOMPARE(inView.last() - inView.first() + 1, inView.size());
}

// A line wider than the memo reads as the lines it shows: each part on a row
// of its own inside the viewport, one line height below the last, and the
// parts together the whole line and its break.
void TstMemoAccessible::wrappedLineReadsAsTheLinesItShows()
{
    const QString wide = QStringLiteral("a,b,c,d,e,f,g,h,i,j,").repeated(6);
    Memo->AppendLine("short");
    Memo->AppendLine(wide);
    Memo->AppendLine("after");
    const QList<TReadLine> lines = ReadLines();
    QVERIFY2(lines.size() > 4, qPrintable(QString("%1 lines").arg(lines.size())));
    QCOMPARE(lines.first().Text, "short\n");
    QCOMPARE(lines[lines.size() - 2].Text, "after\n");
    QCOMPARE(lines.last().Text, QString());

    // The first part one line below "short", the others where the editor
    // lays their rows out, which may lie a fraction of a pixel apart.
    const QTextLayout *layout = Memo->document()->findBlockByNumber(1).layout();
    const int wrappedTop = Text()->characterRect(lines[1].Start).top();
    QCOMPARE(wrappedTop, Text()->characterRect(lines[0].Start).top() + LinePitch());
    QString joined;
    for (qsizetype k = 1; k < lines.size() - 2; ++k) {
        const TReadLine &part = lines[k];
        joined += part.Text;
        const QRect first = Text()->characterRect(part.Start);
        const QRect last = Text()->characterRect(part.End - 1);
        QCOMPARE(last.top(), first.top());
        QVERIFY(Viewport().contains(first) && Viewport().contains(last));
        const qreal row = wrappedTop + layout->lineAt(int(k - 1)).y() - layout->lineAt(0).y();
        QVERIFY2(qAbs(first.top() - row) < 1,
                 qPrintable(QString("part %1 at y %2, its row at %3").arg(k).arg(first.top()).arg(row)));
        int start = -1;
        int end = -1;
        QCOMPARE(Text()->textBeforeOffset(part.Start, QAccessible::LineBoundary, &start, &end),
                 lines[k - 1].Text);
    }
    QCOMPARE(joined, wide + u'\n');
}

// The substring's start comes into view; one in view already moves nothing.
// The caret stays where it was.
void TstMemoAccessible::scrollToSubstringShowsItAndLeavesTheCaret()
{
    ListLines(100);
    Memo->moveCursor(QTextCursor::Start);
    Text()->scrollToSubstring(LineStart(2), LineStart(3) - 1);
    QCOMPARE(Memo->verticalScrollBar()->value(), 0);
    Text()->scrollToSubstring(LineStart(80), LineStart(81) - 1);
    QVERIFY(Viewport().contains(Text()->characterRect(LineStart(80))));
    QVERIFY(Viewport().contains(Text()->characterRect(LineStart(81) - 2)));
    QCOMPARE(Memo->textCursor().position(), 0);
}

void TstMemoAccessible::caretAndSelectionAreTheUsers()
{
    ListLines(3);
    Text()->setCursorPosition(8);
    QCOMPARE(Memo->textCursor().position(), 8);
    QCOMPARE(Text()->cursorPosition(), 8);
    QCOMPARE(Text()->selectionCount(), 0);

    Text()->setSelection(0, 7, 13);
    QCOMPARE(Memo->textCursor().selectedText(), "line 1");
    QCOMPARE(Text()->selectionCount(), 1);
    int start = -1;
    int end = -1;
    Text()->selection(0, &start, &end);
    QCOMPARE(QList({start, end}), QList({7, 13}));

    Text()->removeSelection(0);
    QCOMPARE(Text()->selectionCount(), 0);
    QCOMPARE(Memo->textCursor().position(), 13);
}

// As typed: the count of lines follows, and a line break starts a line.
void TstMemoAccessible::editsGoInAsTyped()
{
    ListLines(2);
    auto *editable = QAccessible::queryAccessibleInterface(Memo)->editableTextInterface();
    QVERIFY(QAccessible::queryAccessibleInterface(Memo)->state().editable);
    editable->insertText(0, "typed\n");
    QCOMPARE(Memo->toPlainText(), "typed\nline 0\nline 1\n");
    QCOMPARE(Memo->LineCount(), 3);
    editable->replaceText(0, 5, "x");
    QCOMPARE(Memo->toPlainText(), "x\nline 0\nline 1\n");
    editable->deleteText(0, 2);
    QCOMPARE(Memo->toPlainText(), "line 0\nline 1\n");
    QCOMPARE(Memo->LineCount(), 2);
}

// Plain text is one run over the whole text, in the memo's font.
void TstMemoAccessible::attributesAreOneRunOfTheFont()
{
    ListLines(3);
    int start = -1;
    int end = -1;
    const QString attributes = Text()->attributes(8, &start, &end);
    QCOMPARE(QList({start, end}), QList({0, Text()->characterCount()}));
    QVERIFY2(attributes.contains(QFontInfo(Memo->font()).family()), qPrintable(attributes));
    for (const QString &attribute : attributes.split(u';', Qt::SkipEmptyParts))
        QCOMPARE(attribute.split(u':').size(), 2);
    QCOMPARE(Text()->attributes(Text()->characterCount() + 1, &start, &end), QString());
    QCOMPARE(start, -1);
}

QTEST_MAIN(TstMemoAccessible)
#include "tst_memo.moc"
