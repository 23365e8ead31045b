#pragma once

#include <QString>
#include <utility>

// The items a reader steps through in a text. Characters are what a user
// sees as one (a letter with its accents, a pair of surrogates, CR LF; the
// last two whole even where the toolkit splits them, after a Devanagari
// letter); words, as Unicode segments them, alternate with what lies
// between them; sentences likewise; a paragraph ends after its line break.
enum class TTextUnit { Character, Word, Sentence, Paragraph };

// From Start up to End, in UTF-16 units; none is -1, -1.
struct TTextRange {
    int Start = -1;
    int End = -1;
    bool operator==(const TTextRange &) const = default;
};

// A text by its paragraphs, so that a query reads no more of it than the
// paragraphs it touches. Each paragraph runs from its first character to the
// next one's first, its line break included; the last has no break, and is
// empty after a final one.
class TParagraphs {
public:
    struct TParagraph {
        int Start = 0;
        QString Text;
    };
    virtual ~TParagraphs() = default;
    virtual int Length() const = 0;
    // The paragraph that holds the offset, 0 <= offset <= Length(); at
    // Length(), the last.
    virtual TParagraph At(int offset) const = 0;
};

// A text held whole, its paragraphs ended by '\n'.
class TPlainParagraphs final : public TParagraphs {
public:
    explicit TPlainParagraphs(QString text) : Text(std::move(text)) {}
    int Length() const override { return int(Text.size()); }
    TParagraph At(int offset) const override;

private:
    QString Text;
};

// At every offset from 0 to the length, the item that holds the character
// there; at the length, the last item (for characters an empty range there,
// for paragraphs the last one). Characters, words and sentences never run
// across a paragraph's end. Before gives the item that ends where that one
// starts, After the one that starts where it ends, none at the text's ends.
// Any offset outside the text gives none. Each call segments at most two
// paragraphs.
TTextRange TextItemAt(const TParagraphs &text, int offset, TTextUnit unit);
TTextRange TextItemBefore(const TParagraphs &text, int offset, TTextUnit unit);
TTextRange TextItemAfter(const TParagraphs &text, int offset, TTextUnit unit);
