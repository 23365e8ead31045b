// The items of a text, without a window: for each unit, the items that
// "after" steps through from the start, and at every offset the item there
// and its neighbours, meeting it without a gap or an overlap.
#include "TextBoundaries.h"

#include <QTest>

namespace {

constexpr std::pair<TTextUnit, const char *> Units[] = {{TTextUnit::Character, "character"},
                                                        {TTextUnit::Word, "word"},
                                                        {TTextUnit::Sentence, "sentence"},
                                                        {TTextUnit::Paragraph, "paragraph"}};

QString Where(const char *unit, int offset)
{
    return QString("%1 at %2").arg(unit).arg(offset);
}

// The items from the start on, as a reader steps through them by "after".
QList<TTextRange> ChainedItems(const TParagraphs &text, TTextUnit unit)
{
    QList<TTextRange> items;
    for (TTextRange item = TextItemAt(text, 0, unit); item.Start >= 0 && items.size() <= text.Length();
         item = TextItemAfter(text, item.Start, unit))
        items.append(item);
    return items;
}

QStringList Texts(const QString &text, const QList<TTextRange> &items)
{
    QStringList texts;
    for (const TTextRange item : items)
        texts.append(text.mid(item.Start, item.End - item.Start));
    return texts;
}

// A text that notes each paragraph it is asked for.
class TCountedParagraphs : public TParagraphs {
public:
    explicit TCountedParagraphs(const QString &text) : Plain(text) {}
    int Length() const override { return Plain.Length(); }
    TParagraph At(int offset) const override
    {
        TParagraph paragraph = Plain.At(offset);
        Asked.append(paragraph.Start);
        return paragraph;
    }
    mutable QList<int> Asked;

private:
    TPlainParagraphs Plain;
};

}  // namespace

class TstTextBoundaries : public QObject {
    Q_OBJECT

private slots:
    void chainedItemsCoverTheText_data();
    void chainedItemsCoverTheText();
    void neighboursMeetTheItemAtEveryOffset_data();
    void neighboursMeetTheItemAtEveryOffset();
    void outsideTheTextThereIsNoItem();
    void aQueryReadsOnlyTheParagraphsItNeeds();

private:
    static void AddTexts();
};

// Segmented alike by the Unicode data of Qt 6.4 and 6.8. Characters are what
// a user sees as one; a word's run of digits and commas is one word; what
// lies between words is one item up to a paragraph's end.
void TstTextBoundaries::AddTexts()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("characters");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("sentences");
    QTest::addColumn<QStringList>("paragraphs");
    const QString acute = QStringLiteral("e\u0301");
    const QString sansA = QString::fromUcs4(U"\U0001D5A0");
    // clang-format off
    QTest::newRow("an empty text is one empty item of each unit")
        << "" << QStringList{""} << QStringList{""} << QStringList{""} << QStringList{""};
    QTest::newRow("e and a combining acute are one character of the word")
        << "cafe\u0301 ok"
        << QStringList{"c", "a", "f", acute, " ", "o", "k"} << QStringList{"caf" + acute, " ", "ok"}
        << QStringList{"caf" + acute + " ok"} << QStringList{"caf" + acute + " ok"};
    QTest::newRow("a letter outside the BMP is one character of the word")
        << "a" + sansA + "b c"
        << QStringList{"a", sansA, "b", " ", "c"} << QStringList{"a" + sansA + "b", " ", "c"}
        << QStringList{"a" + sansA + "b c"} << QStringList{"a" + sansA + "b c"};
    QTest::newRow("after a Devanagari letter, a letter outside the BMP and CR LF are still one character each")
        << "\u0915" + sansA + "\r\n"
        << QStringList{"\u0915", sansA, "\r\n"} << QStringList{"\u0915" + sansA, "\r\n"}
        << QStringList{"\u0915" + sansA + "\r\n"} << QStringList{"\u0915" + sansA + "\r\n"};
    QTest::newRow("CR LF is one character and ends its paragraph")
        << "1,2\r\n3"
        << QStringList{"1", ",", "2", "\r\n", "3"} << QStringList{"1,2", "\r\n", "3"}
        << QStringList{"1,2\r\n", "3"} << QStringList{"1,2\r\n", "3"};
    QTest::newRow("several blanks are one item between words")
        << "a   b"
        << QStringList{"a", " ", " ", " ", "b"} << QStringList{"a", "   ", "b"}
        << QStringList{"a   b"} << QStringList{"a   b"};
    QTest::newRow("punctuation and a blank are one item, sentences end after the blank")
        << "Hi, you. Done."
        << QStringList{"H", "i", ",", " ", "y", "o", "u", ".", " ", "D", "o", "n", "e", "."}
        << QStringList{"Hi", ", ", "you", ". ", "Done", "."}
        << QStringList{"Hi, you. ", "Done."} << QStringList{"Hi, you. Done."};
    QTest::newRow("an empty paragraph is its line break alone")
        << "a\n\nb"
        << QStringList{"a", "\n", "\n", "b"} << QStringList{"a", "\n", "\n", "b"}
        << QStringList{"a\n", "\n", "b"} << QStringList{"a\n", "\n", "b"};
    QTest::newRow("blanks either side of a line break are two items")
        << "a \n b"
        << QStringList{"a", " ", "\n", " ", "b"} << QStringList{"a", " \n", " ", "b"}
        << QStringList{"a \n", " b"} << QStringList{"a \n", " b"};
    QTest::newRow("a final line break ends the last item")
        << "ok\n"
        << QStringList{"o", "k", "\n"} << QStringList{"ok", "\n"}
        << QStringList{"ok\n"} << QStringList{"ok\n"};
    // clang-format on
}

void TstTextBoundaries::chainedItemsCoverTheText_data()
{
    AddTexts();
}

// From 0, each item starts where the last one ended, the first at 0 and the
// last ending at the end, and they are the text's items.
void TstTextBoundaries::chainedItemsCoverTheText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, characters);
    QFETCH(QStringList, words);
    QFETCH(QStringList, sentences);
    QFETCH(QStringList, paragraphs);
    const TPlainParagraphs plain(text);
    const std::pair<TTextUnit, QStringList> units[] = {{TTextUnit::Character, characters},
                                                       {TTextUnit::Word, words},
                                                       {TTextUnit::Sentence, sentences},
                                                       {TTextUnit::Paragraph, paragraphs}};
    for (const auto &[unit, expected] : units) {
        const QList<TTextRange> items = ChainedItems(plain, unit);
        int end = 0;
        for (const TTextRange item : items) {
            QCOMPARE(item.Start, end);
            end = item.End;
        }
        QCOMPARE(end, text.size());
        QCOMPARE(Texts(text, items), expected);
    }
}

void TstTextBoundaries::neighboursMeetTheItemAtEveryOffset_data()
{
    AddTexts();
}

// At each offset the item there holds it (at the end: the last item, or an
// empty character or paragraph there), the one before ends where it starts
// and the one after starts where it ends; none only at the text's ends. Each
// is one of the items stepped through from the start, so no item of any
// unit splits a character.
void TstTextBoundaries::neighboursMeetTheItemAtEveryOffset()
{
    QFETCH(QString, text);
    const TPlainParagraphs plain(text);
    const int length = int(text.size());
    for (const auto &[unit, name] : Units) {
        QList<TTextRange> items = ChainedItems(plain, unit);
        items.append({length, length});
        for (int offset = 0; offset <= length; ++offset) {
            const QString where = Where(name, offset);
            const TTextRange at = TextItemAt(plain, offset, unit);
            QVERIFY2(items.contains(at), qPrintable(where));
            if (offset < length)
                QVERIFY2(at.Start <= offset && offset < at.End, qPrintable(where));
            else
                QVERIFY2(at.End == length, qPrintable(where));
            const TTextRange before = TextItemBefore(plain, offset, unit);
            if (at.Start == 0)
                QVERIFY2(before == TTextRange{}, qPrintable(where));
            else
                QVERIFY2(before.End == at.Start && items.contains(before), qPrintable(where));
            const TTextRange after = TextItemAfter(plain, offset, unit);
            if (at.End == length)
                QVERIFY2(after == TTextRange{}, qPrintable(where));
            else
                QVERIFY2(after.Start == at.End && items.contains(after), qPrintable(where));
        }
    }
}

void TstTextBoundaries::outsideTheTextThereIsNoItem()
{
    const TPlainParagraphs plain(QStringLiteral("a b\nc"));
    for (const auto &[unit, name] : Units) {
        for (const int offset : {-1, 6}) {
            for (const TTextRange item :
                 {TextItemBefore(plain, offset, unit), TextItemAt(plain, offset, unit),
                  TextItemAfter(plain, offset, unit)})
                QVERIFY2(item == TTextRange{}, qPrintable(Where(name, offset)));
        }
    }
}

// A word at the end of a long text, and the words either side of it, read
// the last paragraphs alone.
void TstTextBoundaries::aQueryReadsOnlyTheParagraphsItNeeds()
{
    const QString text = QStringLiteral("line of words\n").repeated(1000) + QStringLiteral("last");
    const int lastStart = int(text.size()) - 4;
    const TCountedParagraphs counted(text);
    QCOMPARE(TextItemAt(counted, int(text.size()), TTextUnit::Word), (TTextRange{lastStart, lastStart + 4}));
    QCOMPARE(TextItemBefore(counted, lastStart, TTextUnit::Word), (TTextRange{lastStart - 1, lastStart}));
    QCOMPARE(TextItemAfter(counted, lastStart - 2, TTextUnit::Word), (TTextRange{lastStart - 1, lastStart}));
    for (const int start : std::as_const(counted.Asked))
        QVERIFY2(start >= lastStart - 14, qPrintable(QString("asked for the paragraph at %1").arg(start)));
}

QTEST_APPLESS_MAIN(TstTextBoundaries)
#include "tst_textboundaries.moc"
