#pragma once

#include <QString>
#include <QStringList>

// The comma-text parse of a string list: commas and blanks (codes 1..32)
// separate entries, a double-quoted entry keeps its blanks and commas and
// reads a pair of double quotes as one. Never fails.
QStringList ParseCommaText(QStringView text);

// An unsorted list of strings, refilled from comma text.
class TStringList {
public:
    // Empties the list, then fills it from text by ParseCommaText.
    void SetCommaText(QStringView text) { Items = ParseCommaText(text); }
    void Clear() { Items.clear(); }
    int Count() const { return int(Items.size()); }
    // Entry at a 0-based index; 0 <= index < Count().
    const QString &operator[](int index) const { return Items[index]; }

private:
    QStringList Items;
};
