#pragma once

#include <QPlainTextEdit>
#include <QTextCursor>

// A multi-line, user-editable output list. Each appended line ends with a line
// break; LineCount is the number of text lines not counting an empty last line.
class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    class TListing;

    explicit TMemo(QWidget *parent = nullptr);

    // O(1), and right inside a listing too, where the document tells of its
    // changes only at the end.
    int LineCount() const { return Lines; }
    // Adds the line after the last one, followed by a line break, so the
    // count grows by one: a line break inside the line shows as a blank.
    void AppendLine(const QString &line);
    // Empties the memo; the count goes to 0.
    void Clear();
    // Inside a listing: the view and a screen reader catch up with the text
    // so far, as before the listing waits for the user; the listing goes on.
    // Outside one, nothing to do.
    void ShowSoFar();

private:
    void CountLines();
    // Inside a listing, opens its edit block at its first change, so that a
    // listing that changes nothing costs nothing as it ends.
    void BeforeEdit();
    // Whether the caret keeps its place where text goes in at it, rather
    // than moving past the new text as while the user types.
    void HoldCaret(bool hold);
    // As a listing's end is told, once the layout has caught up: the caret
    // to the start, and its anchor with it, which the held caret leaves at
    // the end. Before the editor tells of a selection, so that it tells
    // none.
    void CaretToStart();
    // The program's own edits go through it; it holds a listing's edit block.
    QTextCursor Editor;
    bool InListing = false;
    bool InEditBlock = false;
    bool CaretHeld = false;
    bool CaretPending = false;
    int Lines = 0;
};

// A run's listing: while it is open, the memo's changes are one edit of its
// text. When it ends, the view lays the text out once and stands at the top,
// the caret stands at the start of the text (where a run's first result line
// begins: a run empties the memo first), and the memo tells a screen reader
// of the net change in one text event and at most one caret move. It ends at
// End or, at the latest, with its own end. One at a time: a second one opened
// on the same memo does nothing.
class TMemo::TListing {
public:
    explicit TListing(TMemo &memo);
    ~TListing();
    TListing(const TListing &) = delete;
    TListing &operator=(const TListing &) = delete;

    void End();

private:
    TMemo *Memo = nullptr;  // while open
};
