// A one-line edit as a screen reader finds it: every one but a spin edit's
// gets the program's interface, each character where the edit draws it, a hidden
// text read as none, and edits through the interface made as a user types
// them.

#include "CharacterPoints.h"
#include "SpinEdit.h"
#include "accessible/AccessibleInterfaces.h"
#include "accessible/TextWidgetAccessible.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QTextBoundaryFinder>
#include <memory>

namespace {

QAccessibleInterface *InterfaceOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

}  // namespace

class TstLineEditAccessible : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyLineEditButASpinEditsIsTheProgramsText();
    void charactersLieWhereTheEditDrawsThem_data();
    void charactersLieWhereTheEditDrawsThem();
    void aHiddenTextReadsAsNone_data();
    void aHiddenTextReadsAsNone();
    void editsGoInAsTyped_data();
    void editsGoInAsTyped();
    void editsLeaveTheUndoHistory();
    void aReadOnlyEditRefusesEdits();

private:
    QAccessibleTextInterface *Text() const { return InterfaceOf(Edit)->textInterface(); }
    QAccessibleEditableTextInterface *Editable() const { return InterfaceOf(Edit)->editableTextInterface(); }

    std::unique_ptr<QWidget> Window;
    QLineEdit *Edit = nullptr;
};

// As the program's application object does, before any widget exists.
void TstLineEditAccessible::initTestCase()
{
    InstallAccessibleInterfaces();
}

// An edit as wide as Display strings.
void TstLineEditAccessible::init()
{
    Window = std::make_unique<QWidget>();
    Window->resize(300, 80);
    Edit = new QLineEdit(Window.get());
    Edit->setGeometry(20, 20, 257, 24);
    Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
}

void TstLineEditAccessible::cleanup()
{
    Window.reset();
}

void TstLineEditAccessible::everyLineEditButASpinEditsIsTheProgramsText()
{
    QVERIFY(dynamic_cast<TTextWidgetAccessible *>(InterfaceOf(Edit)));
    const auto *spin = new TSpinEdit(Window.get());
    QAccessibleInterface *inner = InterfaceOf(spin->Edit());
    QVERIFY(inner && !dynamic_cast<TTextWidgetAccessible *>(inner) && !inner->textInterface());
}

void TstLineEditAccessible::charactersLieWhereTheEditDrawsThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    const QString sansA = QString::fromUcs4(U"\U0001D5A0");
    QTest::newRow("digits and commas, caret at the end") << "1,2,3" << 5;
    QTest::newRow("e and a combining acute, caret at the start") << "cafe\u0301 ok" << 0;
    QTest::newRow("a letter outside the BMP, caret after it") << "a" + sansA + "b c" << 3;
    QTest::newRow("several blanks and punctuation, caret inside") << "Hi,   you." << 4;
}

// Each character whole, its edges where the edit puts its caret, and a
// point outside the text gives none: left of the first, right of the last,
// above and below the edit.
void TstLineEditAccessible::charactersLieWhereTheEditDrawsThem()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    Edit->setText(text);
    Edit->setCursorPosition(caret);
    const QStringList faults = CharacterPointFaults(Text(), 0, int(text.size()));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

    // Where the edit itself puts its caret at each character's edges, the
    // characters found before the caret moves.
    QList<QRect> characters;
    for (int offset = 0; offset < text.size(); ++offset)
        characters.append(Text()->characterRect(offset));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype edge = 0; edge >= 0; edge = finder.toNextBoundary()) {
        Edit->setCursorPosition(int(edge));
        const qreal caret = Edit->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x();
        const int shown = Edit->mapToGlobal(QPoint(qRound(caret), 0)).x();
        const int found = edge < text.size() ? characters[edge].left() : characters.last().right() + 1;
        QVERIFY2(qAbs(shown - found) <= 1,
                 qPrintable(QString("at %1 the caret stands at %2, the character edge at %3")
                                .arg(edge)
                                .arg(shown)
                                .arg(found)));
    }

    const QRect first = characters.first();
    const QRect last = characters.last();
    const QRect edit(Edit->mapToGlobal(QPoint(0, 0)), Edit->size());
    QVERIFY(edit.contains(first) && edit.contains(last));
    for (const QPoint outside :
         {QPoint(first.left() - 1, first.center().y()), QPoint(last.right() + 1, last.center().y()),
          QPoint(first.center().x(), edit.top() - 1), QPoint(first.center().x(), edit.bottom() + 1)})
        QCOMPARE(Text()->offsetAtPoint(outside), -1);
}

void TstLineEditAccessible::aHiddenTextReadsAsNone_data()
{
    QTest::addColumn<QLineEdit::EchoMode>("mode");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("Normal shows the text") << QLineEdit::Normal << false;
    QTest::newRow("Password hides it") << QLineEdit::Password << true;
    QTest::newRow("NoEcho hides it") << QLineEdit::NoEcho << true;
    QTest::newRow("PasswordEchoOnEdit hides it") << QLineEdit::PasswordEchoOnEdit << true;
}

// A hidden text is no text to read: no value, no characters, no items, no
// selection, and a password edit; and edits through the interface, whose
// offsets cannot be read, are refused.
void TstLineEditAccessible::aHiddenTextReadsAsNone()
{
    QFETCH(QLineEdit::EchoMode, mode);
    QFETCH(bool, hidden);
    const QString secret = "pass word";
    Edit->setEchoMode(mode);
    Edit->setText(secret);
    Edit->setSelection(0, 4);
    const QString shown = hidden ? QString() : secret;
    QCOMPARE(InterfaceOf(Edit)->text(QAccessible::Value), shown);
    QCOMPARE(Text()->characterCount(), shown.size());
    QCOMPARE(Text()->text(0, int(secret.size())), shown);
    QCOMPARE(InterfaceOf(Edit)->state().passwordEdit, hidden);
    QCOMPARE(Text()->selectionCount(), hidden ? 0 : 1);
    int start = -1;
    int end = -1;
    QCOMPARE(Text()->textAtOffset(0, QAccessible::WordBoundary, &start, &end), hidden ? "" : "pass");
    QCOMPARE(Text()->textAtOffset(5, QAccessible::WordBoundary, &start, &end), hidden ? "" : "word");
    QCOMPARE(Text()->characterRect(0).isEmpty(), hidden);
    Editable()->insertText(0, "x");
    QCOMPARE(Edit->text(), hidden ? secret : "x" + secret);
}

void TstLineEditAccessible::editsGoInAsTyped_data()
{
    using TEdit = void (*)(QAccessibleEditableTextInterface *);
    QTest::addColumn<TEdit>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::newRow("an insertion leaves the caret after it")
        << TEdit([](QAccessibleEditableTextInterface *e) { e->insertText(2, "xy"); }) << "1,xy2,3" << 4;
    QTest::newRow("a replacement leaves the caret after the new text")
        << TEdit([](QAccessibleEditableTextInterface *e) { e->replaceText(1, 4, "-"); }) << "1-3" << 2;
    QTest::newRow("a deletion leaves the caret where the range began")
        << TEdit([](QAccessibleEditableTextInterface *e) { e->deleteText(0, 2); }) << "2,3" << 0;
    QTest::newRow("a range given backwards is the same range")
        << TEdit([](QAccessibleEditableTextInterface *e) { e->deleteText(2, 0); }) << "2,3" << 0;
    QTest::newRow("offsets past the end are held to the text")
        << TEdit([](QAccessibleEditableTextInterface *e) { e->insertText(99, "!"); }) << "1,2,3!" << 6;
}

// Whatever the caret and selection were, an edit lands where it was asked
// for, with the caret as typing leaves it and nothing selected.
void TstLineEditAccessible::editsGoInAsTyped()
{
    using TEdit = void (*)(QAccessibleEditableTextInterface *);
    QFETCH(TEdit, edit);
    QFETCH(QString, text);
    QFETCH(int, caret);
    Edit->setText("1,2,3");
    Edit->setSelection(3, 2);
    edit(Editable());
    QCOMPARE(Edit->text(), text);
    QCOMPARE(Edit->cursorPosition(), caret);
    QVERIFY(!Edit->hasSelectedText());
}

// Each edit is one step the user can undo, back to the text before it.
void TstLineEditAccessible::editsLeaveTheUndoHistory()
{
    Edit->setText("abc");
    Editable()->insertText(3, "d");
    Editable()->deleteText(0, 1);
    QCOMPARE(Edit->text(), "bcd");
    Edit->undo();
    QCOMPARE(Edit->text(), "abcd");
    Edit->undo();
    QCOMPARE(Edit->text(), "abc");
}

void TstLineEditAccessible::aReadOnlyEditRefusesEdits()
{
    Edit->setText("abc");
    Edit->setReadOnly(true);
    QVERIFY(InterfaceOf(Edit)->state().readOnly);
    Editable()->insertText(0, "x");
    Editable()->replaceText(0, 1, "y");
    Editable()->deleteText(0, 3);
    QCOMPARE(Edit->text(), "abc");
}

QTEST_MAIN(TstLineEditAccessible)
#include "tst_lineedit.moc"
