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
    void AppendLine(const QString &line);
    void Clear();

private:
    void CountLines();
    int Lines = 0;
};
