#pragma once

#include <QPlainTextEdit>

// A multi-line, user-editable output list. Each appended line ends with a line
// break; LineCount is the number of text lines not counting an empty last line.
class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget *parent = nullptr);

    // O(1): kept up to date on every change of the document.
    int LineCount() const { return Lines; }
    // Adds the line after the last one, followed by a line break, so the
    // count grows by one. The scroll bars follow when events are next processed.
    void AppendLine(const QString &line);
    void Clear();

private:
    void CountLines();
    void RefreshView();
    int Lines = 0;
    bool ViewRefreshPending = false;
};

// While it is open, the memo's text changes raise no accessibility events:
// a listening screen reader would be told of every appended line. Ending it
// raises one event for the net change of the text since it was opened. It
// ends at End or, at the latest, with its own end. One at a time.
class TMemoNotificationGroup {
public:
    explicit TMemoNotificationGroup(TMemo &memo);
    ~TMemoNotificationGroup();
    TMemoNotificationGroup(const TMemoNotificationGroup &) = delete;
    TMemoNotificationGroup &operator=(const TMemoNotificationGroup &) = delete;

    void End();

private:
    TMemo *Memo = nullptr;  // while open
    QString TextBefore;
};
