#pragma once

// Display-string texts as users type or paste them: known entries written as
// comma text with every kind of separator, quoting and character, so a test
// knows the entries without parsing the text itself.

#include <QString>
#include <QStringList>

#include <random>

// Up to `maxLength` UTF-16 units of letters, digits, quotes, commas, blanks
// other than line breaks, and characters beyond ASCII; possibly empty.
QString RandomEntry(std::mt19937 &random, int maxLength);

// Writes entries one after another. Separators are commas and blanks (tabs
// and pasted line breaks included) in any mix; an entry goes bare where it
// can and quoted otherwise, with its quotes doubled.
class TCommaTextWriter {
public:
    explicit TCommaTextWriter(std::mt19937 &random) : Random(random) {}

    void Add(const QString &entry);
    qsizetype Size() const { return Text.size(); }
    // The text with a closing separator that adds no entry.
    QString Finish();

private:
    enum class TForm { Bare, BareEmpty, Quoted };

    bool Chance(int oneIn);
    QString Pick(const QStringList &choices);

    std::mt19937 &Random;
    QString Text;
    int Entries = 0;
    TForm Last = TForm::Quoted;
};

// The text followed by blanks up to `length` characters.
QString PaddedWithBlanks(QString text, qsizetype length, std::mt19937 &random);
