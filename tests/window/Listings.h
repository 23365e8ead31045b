#pragma once

// What a run shows, checked against the reference: the run buttons with what
// each lists, the listing's lines and the summary.

#include "Reference.h"
#include "WindowTestKit.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// A run button with its member's name and what it lists.
struct TRunButton {
    TFormButton Member;
    const char *Name;
    TListing Listing;
};
// The four run buttons, in the order of the stored tab order.
extern const TRunButton RunButtons[4];

// The first `limit` reference selections, each joined by ",".
QStringList ReferenceLines(TListing listing, int n, int r, int limit);

// The worked examples spelled out: C(6, 3) and the 3-permutations of 4.
extern const QStringList SixChooseThree;
extern const QStringList FourPermuteThree;

// A summary with its milliseconds shown as "#", so that a comparison of the
// whole text holds whatever the time, and a failure shows the rest as it is.
QString Untimed(const QString &summary);
// "Count: <count>\rTime: # ms", the summary of a run as Untimed shows it.
QString UntimedSummary(std::int64_t count);

// Columns (button, listing, n, r) and a row for every 1 <= R <= N <= 10 and
// each run button.
void AddEverySizeRows();

// Sets the sizes, clicks the button, and checks the first 1000 lines and the
// summary against the reference.
void CheckListing(TForm1 &form, TFormButton button, TListing listing, int n, int r);
