/*
 * Builds the expected text of a run from the reference enumeration and compares it with what the
 * form shows. CheckListing sets the sizes, clicks, then checks the memo against ReferenceLines and
 * the label against UntimedSummary. The run time varies, so Untimed masks it before the
 * comparison.
 */
#include "Listings.h"

#include <QRegularExpression>
#include <QTest>

// The name comes from the member, so the two cannot disagree.
#define RUN_BUTTON(member, listing) (TRunButton{&TForm1::member, #member, listing})
const TRunButton RunButtons[4] = {RUN_BUTTON(ComputeCBtn, TListing::Combinations),
                                  RUN_BUTTON(ComputePBtn, TListing::Permutations),
                                  RUN_BUTTON(TestComboPermutesBtn, TListing::Permutations),
                                  RUN_BUTTON(TestComboCombosBtn, TListing::Combinations)};
#undef RUN_BUTTON

QStringList ReferenceLines(TListing listing, int n, int r, int limit)
{
    QStringList lines;
    ForEachReferenceSelection(listing, n, r, [&](const TSelection &selection) {
        // Returning false ends the enumeration: with a limit of 1000 the 1001st selection stops
        // it, while a shorter listing, such as the 20 of C(6, 3), runs to its end.
        if (lines.size() == limit)
            return false;
        QStringList values;
        for (int value : selection)
            values.append(QString::number(value));
        lines.append(values.join(u','));
        return true;
    });
    return lines;
}

// clang-format off
const QStringList SixChooseThree{
    "1,2,3", "1,2,4", "1,2,5", "1,2,6", "1,3,4", "1,3,5", "1,3,6", "1,4,5", "1,4,6", "1,5,6",
    "2,3,4", "2,3,5", "2,3,6", "2,4,5", "2,4,6", "2,5,6", "3,4,5", "3,4,6", "3,5,6", "4,5,6"};

const QStringList FourPermuteThree{
    "1,2,3", "1,2,4", "1,3,2", "1,3,4", "1,4,2", "1,4,3", "2,1,3", "2,1,4",
    "2,3,1", "2,3,4", "2,4,1", "2,4,3", "3,1,2", "3,1,4", "3,2,1", "3,2,4",
    "3,4,1", "3,4,2", "4,1,2", "4,1,3", "4,2,1", "4,2,3", "4,3,1", "4,3,2"};
// clang-format on

QString Untimed(const QString &summary)
{
    // The lookarounds match the digits alone, so the text around them stays; a summary in another
    // form comes back unchanged.
    static const QRegularExpression milliseconds(QStringLiteral("(?<=Time: )\\d+(?= ms$)"));
    return QString(summary).replace(milliseconds, QStringLiteral("#"));
}

QString UntimedSummary(std::int64_t count)
{
    return "Count: " + QString::number(count) + "\rTime: # ms";
}

void AddEverySizeRows()
{
    QTest::addColumn<TFormButton>("button");
    QTest::addColumn<TListing>("listing");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("r");
    // 55 size pairs for each of the four buttons make 220 rows.
    for (const auto &[member, name, listing] : RunButtons) {
        for (int n = 1; n <= 10; ++n) {
            for (int r = 1; r <= n; ++r)
                QTest::addRow("%s N %d R %d", name, n, r) << member << listing << n << r;
        }
    }
}

void CheckListing(TForm1 &form, TFormButton button, TListing listing, int n, int r)
{
    SetSizes(form, n, r);
    Click(form.*button);
    // 10 permute 10 has 3628800 selections, so the lines cover just the first 1000 while the count
    // below covers them all.
    QCOMPARE(MemoLines(form.Memo1), ReferenceLines(listing, n, r, 1000));
    QCOMPARE(Untimed(form.CountLbl->Caption()), UntimedSummary(ReferenceCount(listing, n, r)));
}
