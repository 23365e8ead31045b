/*
 * Feeds texts to ParseCommaText() and compares the entries it returns, with table rows for the
 * rules on blanks, quotes and commas. A blank separates entries as a comma does, unless quotes
 * hold it. A TStringList is then filled again and again through SetCommaText() to show that a new
 * text replaces the old entries.
 */
#include "CommaText.h"

#include <QTest>

class TstCommaText : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void refillReplacesEntries();
};

void TstCommaText::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");

    // clang-format off
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("blanks only") << "   " << QStringList();
    QTest::newRow("commas") << "red,green,blue" << QStringList{"red", "green", "blue"};
    QTest::newRow("blanks around entries") << "red, green , blue" << QStringList{"red", "green", "blue"};
    QTest::newRow("blank separates") << "New York,Boston" << QStringList{"New", "York", "Boston"};
    QTest::newRow("empty between commas") << "a,,b" << QStringList{"a", "", "b"};
    // Blanks beside a comma belong to it, so the two commas still enclose one empty entry, not
    // several.
    QTest::newRow("empty between spaced commas") << "a , , b" << QStringList{"a", "", "b"};
    QTest::newRow("leading comma") << ",a" << QStringList{"", "a"};
    QTest::newRow("trailing comma") << "a," << QStringList{"a"};
    QTest::newRow("trailing comma and blank") << "a, " << QStringList{"a"};
    // A comma closes the entry before it and opens none at the end of the text, so one trailing
    // comma adds nothing and the second adds one empty entry.
    QTest::newRow("two trailing commas") << "a,," << QStringList{"a", ""};
    QTest::newRow("comma alone") << "," << QStringList{""};
    QTest::newRow("tab separates") << "a\tb" << QStringList{"a", "b"};
    QTest::newRow("quoted keeps blank") << "\"New York\",Boston" << QStringList{"New York", "Boston"};
    QTest::newRow("quoted keeps comma") << "\"x,y\"" << QStringList{"x,y"};
    QTest::newRow("doubled quote in quotes") << "\"a\"\"b\"" << QStringList{"a\"b"};
    QTest::newRow("empty quotes") << "\"\"" << QStringList{""};
    // The closing quote ends the entry by itself, so cd starts a new one with no separator.
    QTest::newRow("text after closing quote") << "\"ab\"cd" << QStringList{"ab", "cd"};
    QTest::newRow("quote inside plain entry") << "a\"b" << QStringList{"a\"b"};

    // The literals are split because a hex escape takes in every hex digit after it: \x01a would
    // be one character.
    QTest::newRow("control characters are blanks") << QString("\x01" "a\x1f" "b ") << QStringList{"a", "b"};
    QTest::newRow("above 127 is ordinary") << QString::fromUtf8("grün,\u00a0x") << QStringList{QString::fromUtf8("grün"), QString::fromUtf8("\u00a0x")};
    QTest::newRow("unclosed quote takes the rest") << "a,\"b c" << QStringList{"a", "b c"};
    QTest::newRow("unclosed quote, one character") << "\"b" << QStringList{"b"};
    // The doubled quote stands for one quote character and does not close the entry.
    QTest::newRow("unclosed quote with pair") << "\"x\"\"y" << QStringList{"x\"y"};
    QTest::newRow("lone opening quote") << "a,\"" << QStringList{"a", ""};
    // clang-format on
}

void TstCommaText::parse()
{
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    QCOMPARE(ParseCommaText(text), entries);
}

void TstCommaText::refillReplacesEntries()
{
    TStringList list;
    list.SetCommaText(u"a,b,c");
    list.SetCommaText(u"x");
    QCOMPARE(list.Count(), 1);
    QCOMPARE(list[0], QStringLiteral("x"));
    list.SetCommaText(u"  ");
    QCOMPARE(list.Count(), 0);
}

QTEST_APPLESS_MAIN(TstCommaText)
#include "tst_commatext.moc"
