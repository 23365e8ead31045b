/*
 * Tests the combination and permutation engine against the recursive reference and against fixed
 * tables. RunBesideReference steps the engine and the reference in lockstep, while the helpers
 * named for a fault report it as text, empty when all is well, so that a failure names the call
 * and the state. The contract under test: in an enumeration by one operation, each true answer
 * leaves the next selection in Selected, and after the first false every further call answers
 * false until the next Setup.
 */
#include "Combo.h"
#include "Reference.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <random>

namespace {

constexpr qint64 Saturated = std::numeric_limits<qint64>::max();

// The operation is named by the kind it produces.
bool Advance(TComboSet &set, TComboKind operation)
{
    // set.Kind is not consulted, so a test can step a set by the operation that its kind does not
    // name.
    return operation == Permutations ? set.NextPermutation() : set.NextCombination();
}

const char *NameOf(TComboKind kind)
{
    return kind == Permutations ? "permutations" : "combinations";
}

// Positions 1..r of an engine array as "v1,v2,...".
QString Positions(const std::uint8_t *array, int r)
{
    QStringList values;
    // Entry 0 is left out because positions count from 1; for r = 0 nothing is added and the
    // result is empty.
    for (int p = 1; p <= r; ++p)
        values << QString::number(array[p]);
    return values.join(',');
}

// Repeated(0, 3) is "0,0,0", the form Positions writes, so the two can be compared as text.
QString Repeated(int value, int times)
{
    return QStringList(times, QString::number(value)).join(',');
}

// Every entry outside positions 1..R gets a mark that no operation may change.
constexpr std::uint8_t Mark = 0xA5;

// Call it after Setup, because set.R decides which entries lie outside. With R = 3, entry 0 and
// the entries from 4 to MaxThings are marked, in both arrays.
void MarkOutsidePositions(TComboSet &set)
{
    for (int i = 0; i <= MaxThings; ++i)
        if (i == 0 || i > set.R)
            set.Selected[i] = set.Tries[i] = Mark;
}

// The first marked entry that an operation changed; empty when none was.
QString OutsidePositionsFault(const TComboSet &set)
{
    // Judges by the R the set has now, so R must be the same as when the marks were made. The mark
    // is 165, above the largest N of 100, so no value of a selection can be mistaken for it.
    for (int i = 0; i <= MaxThings; ++i)
        if ((i == 0 || i > set.R) && (set.Selected[i] != Mark || set.Tries[i] != Mark))
            return QString("outside positions 1..%1, entry %2 changed: Selected %3, Tries %4")
                .arg(set.R)
                .arg(i)
                .arg(set.Selected[i])
                .arg(set.Tries[i]);
    return {};
}

// The first position whose value lies beyond N, or that counts more
// placements than it has values to take; empty when none does.
QString PositionRangeFault(const TComboSet &set)
{
    // The positions before p have taken p - 1 values, so N - p + 1 remain: with N = 5, position 3
    // can have tried at most 3. Zeros pass, as a run that has ended leaves them behind.
    for (int p = 1; p <= set.R; ++p)
        if (set.Selected[p] > set.N || set.Tries[p] > set.N - p + 1)
            return QString("position %1 of %2 with N %3: Selected %4, Tries %5")
                .arg(p)
                .arg(set.R)
                .arg(set.N)
                .arg(set.Selected[p])
                .arg(set.Tries[p]);
    return {};
}

// What is not zero in the instance; empty when all is.
QString NonZeroFault(const TComboSet &set)
{
    // Gathers each offending entry instead of stopping at the first, so one failure shows the
    // whole pattern. Combinations stands for a zero Kind.
    QStringList fields;
    if (set.N != 0 || set.R != 0 || set.Count != 0 || set.Kind != Combinations)
        fields << QString("N %1, R %2, Count %3, Kind %4").arg(set.N).arg(set.R).arg(set.Count).arg(set.Kind);
    for (int i = 0; i <= MaxThings; ++i)
        if (set.Selected[i] != 0 || set.Tries[i] != 0)
            fields
                << QString("entry %1: Selected %2, Tries %3").arg(i).arg(set.Selected[i]).arg(set.Tries[i]);
    return fields.join("; ");
}

// Translates to the reference's own enum, which keeps the reference free of the engine's types.
TListing ListingOf(TComboKind operation)
{
    return operation == Permutations ? TListing::Permutations : TListing::Combinations;
}

TComboKind Other(TComboKind operation)
{
    return operation == Permutations ? Combinations : Permutations;
}

// After the first false of operation: positions 1..R as it leaves them, which
// further calls of either operation must keep, answering false. Empty when
// all holds.
QString EndFault(TComboSet &set, TComboKind operation)
{
    const int r = set.R;
    // Captures by reference and so reads the arrays anew each time, before and after the further
    // calls.
    const auto state = [&] {
        return QString("Selected %1, Tries %2").arg(Positions(set.Selected, r), Positions(set.Tries, r));
    };
    // A permutation run ends with zeros in Selected, a combination run with N in each position,
    // and both with zero Tries. For 2 of 4 that is "0,0" or "4,4".
    const QString expected = QString("Selected %1, Tries %2")
                                 .arg(Repeated(operation == Permutations ? 0 : set.N, r), Repeated(0, r));
    if (state() != expected)
        return "after false: " + state();
    // The same operation is called again first, then the other one, which has to recognise an end
    // that it did not reach itself.
    for (const TComboKind further : {operation, Other(operation)}) {
        if (Advance(set, further))
            return QString("a further %1 call answered true: %2").arg(NameOf(further), state());
        if (state() != expected)
            return QString("a further %1 call changed the state to %2").arg(NameOf(further), state());
    }
    return {};
}

// The outcome of one run. A selection is counted only once it has passed the checks, so after a
// fault produced tells how many good ones came before.
struct TRun {
    qint64 produced = 0;
    QString fault;  // empty while the engine agrees
};

// Drives set through the operation beside the reference for r of n, for at
// most limit selections (all when negative). Each selection must match the
// reference and lie strictly after the one before; after the last one the
// operation must answer false, and from then on as EndFault states.
TRun RunBesideReference(TComboSet &set, TComboKind operation, int r, int n, qint64 limit = -1)
{
    TRun run;
    // Points into the set's own array, so each Advance shows through it at once; previous has to
    // be a real copy for the same reason.
    const std::uint8_t *selected = set.Selected + 1;  // position 1 first
    std::array<std::uint8_t, MaxThings> previous{};
    // Answering false stops the reference, be it for a fault or for the limit; the code after the
    // call tells the two apart by run.fault and run.produced.
    ForEachReferenceSelection(ListingOf(operation), n, r, [&](const TSelection &expected) {
        // Tested before the engine is stepped, so the set is left at selection number limit. A
        // negative limit never equals produced and so never stops the run.
        if (run.produced == limit)
            return false;
        if (!Advance(set, operation)) {
            run.fault = QString("false after %1 selections").arg(run.produced);
            return false;
        }
        if (!std::equal(expected.begin(), expected.end(), selected)) {
            run.fault = QString("selection %1 is %2").arg(run.produced + 1).arg(Positions(set.Selected, r));
            return false;
        }
        // The first selection has no predecessor, and previous still holds zeros then. The
        // comparison is strict, so a selection that repeats the one before fails too.
        if (run.produced > 0
            && !std::lexicographical_compare(previous.begin(), previous.begin() + r, selected,
                                             selected + r)) {
            run.fault = QString("selection %1 does not follow its predecessor").arg(run.produced + 1);
            return false;
        }
        std::copy(selected, selected + r, previous.begin());
        ++run.produced;
        return true;
    });
    // Only when the reference itself ran out is the engine due to answer false. A run cut short by
    // its limit is still midway, and a limit equal to the full count skips the end check as well.
    const bool reachedEnd = run.fault.isEmpty() && run.produced != limit;
    if (reachedEnd)
        run.fault = Advance(set, operation)
            ? QString("true after the last selection: %1").arg(Positions(set.Selected, r))
            : EndFault(set, operation);
    return run;
}

}  // namespace

// Qt Test runs the private slots in the order declared here and takes each slot ending in _data as
// the source of rows for its namesake.
class TstCombo : public QObject {
    Q_OBJECT

private slots:
    // First, so that no other test has used ComboSet yet.
    void freshInstancesStartZeroed();

    void enumerationMatchesReference_data();
    void enumerationMatchesReference();
    void largeSizesMatchReference_data();
    void largeSizesMatchReference();

    void permutationTriesTrace();
    void setupRestartsEnumeration_data();
    void setupRestartsEnumeration();
    void kindAndOperationMixed_data();
    void kindAndOperationMixed();
    void garbageStateStaysInRange_data();
    void garbageStateStaysInRange();
    void emptySelection_data();
    void emptySelection();

    void factorial_data();
    void factorial();
    void setupLimitsAndCounts_data();
    void setupLimitsAndCounts();
    void countsMatchAdditionRules();
};

void TstCombo::freshInstancesStartZeroed()
{
    const QString globalFault = NonZeroFault(ComboSet);
    QVERIFY2(globalFault.isEmpty(), qPrintable(globalFault));
    // The global has static storage, which the language zeroes anyway; a local on the stack is
    // zero only if the type initialises its members.
    const TComboSet local;
    const QString localFault = NonZeroFault(local);
    QVERIFY2(localFault.isEmpty(), qPrintable(localFault));
    // Before any Setup the count is 0, whereas Setup with 0 of 0 makes it 1, for the one empty
    // selection.
    QCOMPARE(local.GetCount(), qint64(0));
}

void TstCombo::enumerationMatchesReference_data()
{
    QTest::addColumn<TComboKind>("operation");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("n");
    // Sizes 0 <= r <= n <= 10 make 66 pairs for each operation, 132 rows in all; the longest is 10
    // of 10 permutations with 3628800 selections.
    for (const TComboKind operation : {Permutations, Combinations})
        for (int n = 0; n <= 10; ++n)
            for (int r = 0; r <= n; ++r)
                QTest::addRow("%s %d of %d", NameOf(operation), r, n) << operation << r << n;
}

void TstCombo::enumerationMatchesReference()
{
    QFETCH(TComboKind, operation);
    QFETCH(int, r);
    QFETCH(int, n);

    // As the window drives it: the one instance, set up anew for every run.
    ComboSet.Setup(r, n, operation);
    // Marked once Setup has settled R, and checked at the very end, so the closing calls that
    // answer false are covered as well.
    MarkOutsidePositions(ComboSet);
    const TRun run = RunBesideReference(ComboSet, operation, r, n);
    QVERIFY2(run.fault.isEmpty(), qPrintable(run.fault));
    QCOMPARE(run.produced, ReferenceCount(ListingOf(operation), n, r));
    // Read only after the run, so the count must also have survived the stepping.
    QCOMPARE(ComboSet.GetCount(), run.produced);
    const QString outsideFault = OutsidePositionsFault(ComboSet);
    QVERIFY2(outsideFault.isEmpty(), qPrintable(outsideFault));
}

void TstCombo::largeSizesMatchReference_data()
{
    // setupR and setupN go to Setup as they stand; r and n are the sizes it should keep, and the
    // reference runs with those.
    QTest::addColumn<TComboKind>("operation");
    QTest::addColumn<int>("setupR");
    QTest::addColumn<int>("setupN");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("n");
    QTest::addColumn<qint64>("limit");  // negative: the whole enumeration

    QTest::newRow("permutations 1 of 65535, N lowered to 100")
        << Permutations << 1 << 65535 << 1 << 100 << qint64(-1);
    QTest::newRow("permutations 2 of 100") << Permutations << 2 << 100 << 2 << 100 << qint64(-1);
    // 100! selections cannot be walked through, so only the first 2000 are compared; neither the
    // end nor the count is checked for a limited row.
    QTest::newRow("permutations 100 of 150, first 2000")
        << Permutations << 100 << 150 << 100 << 100 << qint64(2000);
    QTest::newRow("permutations 50 of 100, first 2000")
        << Permutations << 50 << 100 << 50 << 100 << qint64(2000);
    QTest::newRow("combinations 3 of 100") << Combinations << 3 << 100 << 3 << 100 << qint64(-1);
    // As many selections as 3 of 100, 161700, but with 97 positions to backtrack through instead
    // of three.
    QTest::newRow("combinations 97 of 100") << Combinations << 97 << 100 << 97 << 100 << qint64(-1);
    // Backtracking through the trailing largest values one pass at a time
    // would take 2^100 - 1 passes for the closing false here.
    QTest::newRow("combinations 100 of 100") << Combinations << 100 << 100 << 100 << 100 << qint64(-1);
    QTest::newRow("combinations 200 of 150, both lowered to 100")
        << Combinations << 200 << 150 << 100 << 100 << qint64(-1);
}

void TstCombo::largeSizesMatchReference()
{
    QFETCH(TComboKind, operation);
    QFETCH(int, setupR);
    QFETCH(int, setupN);
    QFETCH(int, r);
    QFETCH(int, n);
    QFETCH(qint64, limit);

    TComboSet set;
    set.Setup(setupR, setupN, operation);
    MarkOutsidePositions(set);
    const TRun run = RunBesideReference(set, operation, r, n, limit);
    QVERIFY2(run.fault.isEmpty(), qPrintable(run.fault));
    if (limit < 0) {
        QCOMPARE(run.produced, ReferenceCount(ListingOf(operation), n, r));
        QCOMPARE(set.GetCount(), run.produced);
    }
    const QString outsideFault = OutsidePositionsFault(set);
    QVERIFY2(outsideFault.isEmpty(), qPrintable(outsideFault));
}

void TstCombo::permutationTriesTrace()
{
    // The first eight of the 24 permutations, enough to see position 1 move on once. The last
    // position counts 1, 2 over its two free values, while positions 1 and 2 read 0 at their first
    // value after Setup. When 1,4,3 gives way to 2,1,3, position 2 is placed afresh and reads 1,
    // not 0.
    const struct {
        const char *selected;
        const char *tries;
    } steps[] = {
        {"1,2,3", "0,0,1"}, {"1,2,4", "0,0,2"}, {"1,3,2", "0,1,1"}, {"1,3,4", "0,1,2"},
        {"1,4,2", "0,2,1"}, {"1,4,3", "0,2,2"}, {"2,1,3", "1,1,1"}, {"2,1,4", "1,1,2"},
    };
    TComboSet set;
    set.Setup(3, 4, Permutations);
    for (const auto &step : steps) {
        QVERIFY(set.NextPermutation());
        QCOMPARE(Positions(set.Selected, 3), QString(step.selected));
        QCOMPARE(Positions(set.Tries, 3), QString(step.tries));
    }
}

void TstCombo::setupRestartsEnumeration_data()
{
    QTest::addColumn<TComboKind>("operation");
    QTest::addColumn<int>("firstR");
    QTest::addColumn<int>("firstN");
    QTest::addColumn<int>("callsBefore");  // negative: until the first false
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("n");

    // There are 12 permutations of 2 of 4, so five calls stop midway.
    QTest::newRow("permutations 2 of 4 after five calls") << Permutations << 2 << 4 << 5 << 2 << 4;
    // 5 of 8 has 6720 permutations, so 1000 calls stop midway and leave positions 4 and 5 filled,
    // beyond the new R of 3.
    QTest::newRow("permutations 3 of 4 after 1000 calls of 5 of 8")
        << Permutations << 5 << 8 << 1000 << 3 << 4;
    QTest::newRow("permutations 3 of 5 after running out") << Permutations << 3 << 5 << -1 << 3 << 5;
    // Primed and exhausted positions both read 0 here.
    QTest::newRow("permutations 1 of 3 after running out") << Permutations << 1 << 3 << -1 << 1 << 3;
    QTest::newRow("permutations 2 of 3 after the empty selection") << Permutations << 0 << 5 << -1 << 2 << 3;
    QTest::newRow("combinations 3 of 6 after seven calls") << Combinations << 3 << 6 << 7 << 3 << 6;
    // The first run ends with 3 in both positions; the new Setup must do away with that for
    // 1,2,3,4 to come first.
    QTest::newRow("combinations 4 of 7 after 2 of 3 ran out") << Combinations << 2 << 3 << -1 << 4 << 7;
}

void TstCombo::setupRestartsEnumeration()
{
    QFETCH(TComboKind, operation);
    QFETCH(int, firstR);
    QFETCH(int, firstN);
    QFETCH(int, callsBefore);
    QFETCH(int, r);
    QFETCH(int, n);

    TComboSet set;
    set.Setup(firstR, firstN, operation);
    // Advance does the work in the condition, so the body stays empty. A negative callsBefore
    // never equals call, which leaves the first false as the only way out.
    for (int call = 0; call != callsBefore && Advance(set, operation); ++call) {
    }
    set.Setup(r, n, operation);
    const TRun run = RunBesideReference(set, operation, r, n);
    QVERIFY2(run.fault.isEmpty(), qPrintable(run.fault));
}

void TstCombo::kindAndOperationMixed_data()
{
    QTest::addColumn<TComboKind>("kind");
    QTest::addColumn<TComboKind>("operation");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("produced");

    // 2 of 4 has 4 * 3 = 12 permutations and 12 / 2 = 6 combinations. The count follows the kind
    // and produced follows the operation, so the two numbers change places between the rows.
    QTest::newRow("permutations kind, combination operation")
        << Permutations << Combinations << qint64(12) << qint64(6);
    QTest::newRow("combinations kind, permutation operation")
        << Combinations << Permutations << qint64(6) << qint64(12);
}

// The kind decides the count only; the operation alone decides the selections.
void TstCombo::kindAndOperationMixed()
{
    QFETCH(TComboKind, kind);
    QFETCH(TComboKind, operation);
    QFETCH(qint64, count);
    QFETCH(qint64, produced);

    TComboSet set;
    set.Setup(2, 4, kind);
    const TRun run = RunBesideReference(set, operation, 2, 4);
    QVERIFY2(run.fault.isEmpty(), qPrintable(run.fault));
    QCOMPARE(run.produced, produced);
    QCOMPARE(set.GetCount(), count);
}

void TstCombo::garbageStateStaysInRange_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("n");

    QTest::newRow("1 of 1") << 1 << 1;
    QTest::newRow("3 of 5") << 3 << 5;
    QTest::newRow("10 of 10") << 10 << 10;
    QTest::newRow("4 of 100") << 4 << 100;
    QTest::newRow("100 of 100") << 100 << 100;
}

// Both operations in one enumeration, in a fixed random order, on past the
// first false answer: whatever they produce must stay within positions 1..R
// and values 1..N, and count no more placements than a byte holds; once
// either has answered false, both keep answering false.
void TstCombo::garbageStateStaysInRange()
{
    QFETCH(int, r);
    QFETCH(int, n);

    TComboSet set;
    set.Setup(r, n, Permutations);
    MarkOutsidePositions(set);
    // Seeded from the row's sizes, 3005 for 3 of 5, so each run draws the same order and a failing
    // call number can be found again.
    std::minstd_rand random(r * 1000 + n);
    // Calls are numbered from 1, which leaves 0 free to mean that no false has come yet.
    int firstFalse = 0;
    for (int call = 1; call <= 5000; ++call) {
        const bool answer = Advance(set, random() % 2 ? Permutations : Combinations);
        if (answer && firstFalse > 0)
            QFAIL(qPrintable(QString("call %1 answered true after the false of call %2: %3")
                                 .arg(call)
                                 .arg(firstFalse)
                                 .arg(Positions(set.Selected, r))));
        if (!answer && firstFalse == 0)
            firstFalse = call;
        // Checked after false answers too, so the state an ended enumeration leaves behind must
        // also stay in range.
        const QString rangeFault = PositionRangeFault(set);
        QVERIFY2(rangeFault.isEmpty(),
                 qPrintable(QString("after call %1: %2; Selected %3, Tries %4")
                                .arg(call)
                                .arg(rangeFault, Positions(set.Selected, r), Positions(set.Tries, r))));
    }
    const QString outsideFault = OutsidePositionsFault(set);
    QVERIFY2(outsideFault.isEmpty(), qPrintable(outsideFault));
}

void TstCombo::emptySelection_data()
{
    QTest::addColumn<bool>("setUp");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("n");
    QTest::addColumn<TComboKind>("kind");
    QTest::addColumn<qint64>("count");

    QTest::newRow("fresh instance counts 0 and answers false at once")
        << false << 0 << 0 << Combinations << qint64(0);
    QTest::newRow("0 of 5 permutations") << true << 0 << 5 << Permutations << qint64(1);
    QTest::newRow("0 of 5 combinations") << true << 0 << 5 << Combinations << qint64(1);
    QTest::newRow("3 of 0 permutations, R lowered to 0") << true << 3 << 0 << Permutations << qint64(1);
    QTest::newRow("3 of 0 combinations, R lowered to 0") << true << 3 << 0 << Combinations << qint64(1);
    // 21! does not fit into 64 bits, yet the count of the empty selection must still come out as
    // 1.
    QTest::newRow("0 of 21 permutations") << true << 0 << 21 << Permutations << qint64(1);
    QTest::newRow("0 of 150 combinations") << true << 0 << 150 << Combinations << qint64(1);
}

// As many empty selections as counted, then false, for either operation; a
// Setup gives the one empty selection again; no entry of either array is
// touched.
void TstCombo::emptySelection()
{
    QFETCH(bool, setUp);
    QFETCH(int, r);
    QFETCH(int, n);
    QFETCH(TComboKind, kind);
    QFETCH(qint64, count);

    // Each operation gets a set of its own, so the end reached by one cannot hide a fault of the
    // other.
    for (const TComboKind operation : {Permutations, Combinations}) {
        TComboSet set;
        if (setUp)
            set.Setup(r, n, kind);
        // With R = 0 no position is in use, so both arrays are marked from end to end.
        MarkOutsidePositions(set);
        QCOMPARE(int(set.R), 0);
        QCOMPARE(set.GetCount(), count);
        qint64 trueAnswers = 0;
        // Lets at most count + 1 true answers through: an engine that never ended would fail the
        // comparison below instead of hanging the test.
        while (trueAnswers <= count && Advance(set, operation))
            ++trueAnswers;
        QCOMPARE(trueAnswers, count);
        QVERIFY(!Advance(set, operation));

        // The marks are not renewed, so this Setup must leave the arrays alone as well. For the
        // fresh instance it is the first Setup, and turns its count of 0 into one empty selection.
        set.Setup(r, n, kind);
        QVERIFY(Advance(set, operation));
        QVERIFY(!Advance(set, operation));
        const QString outsideFault = OutsidePositionsFault(set);
        QVERIFY2(outsideFault.isEmpty(), qPrintable(outsideFault));
    }
}

void TstCombo::factorial_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("0!") << 0 << qint64(1);
    QTest::newRow("1!") << 1 << qint64(1);
    QTest::newRow("2!") << 2 << qint64(2);
    QTest::newRow("10!") << 10 << qint64(3628800);
    QTest::newRow("20!, the largest exact") << 20 << qint64(2432902008176640000);
    // 21! is about 5.1e19, while the int64 maximum is about 9.2e18.
    QTest::newRow("21! saturates") << 21 << Saturated;
    // Among 1..66 there are 33 + 16 + 8 + 4 + 2 + 1 = 64 factors of two, so the low 64 bits of the
    // product are all zero. A check for a negative or shrunken result alone could miss such a
    // wrap.
    QTest::newRow("66!, where a plain product wraps to 0") << 66 << Saturated;
    QTest::newRow("65535!") << 65535 << Saturated;
}

void TstCombo::factorial()
{
    QFETCH(int, n);
    QFETCH(qint64, expected);
    QCOMPARE(Factorial(n), expected);
}

void TstCombo::setupLimitsAndCounts_data()
{
    // The first three columns are what Setup is given, the last three what the set must hold
    // afterwards.
    QTest::addColumn<int>("setupR");
    QTest::addColumn<int>("setupN");
    QTest::addColumn<TComboKind>("kind");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("n");
    QTest::addColumn<qint64>("count");

    QTest::newRow("permutations 2 of 4") << 2 << 4 << Permutations << 2 << 4 << qint64(12);
    QTest::newRow("combinations 3 of 6") << 3 << 6 << Combinations << 3 << 6 << qint64(20);
    // R comes down to N, so the count is that of 3 of 3: 3! = 6 permutations here, one combination
    // in the next row.
    QTest::newRow("permutations 7 of 3, R lowered") << 7 << 3 << Permutations << 3 << 3 << qint64(6);
    QTest::newRow("combinations 7 of 3, R lowered") << 7 << 3 << Combinations << 3 << 3 << qint64(1);
    QTest::newRow("permutations 1 of 150, N lowered") << 1 << 150 << Permutations << 1 << 100 << qint64(100);
    // The count follows the lowered N: 100 * 99 / 2 = 4950.
    QTest::newRow("combinations 2 of 65535, N lowered")
        << 2 << 65535 << Combinations << 2 << 100 << qint64(4950);
    QTest::newRow("permutations 65535 of 65535, both lowered")
        << 65535 << 65535 << Permutations << 100 << 100 << Saturated;

    // The top of the exact factorial range.
    QTest::newRow("permutations 10 of 10") << 10 << 10 << Permutations << 10 << 10 << qint64(3628800);
    QTest::newRow("combinations 10 of 10") << 10 << 10 << Combinations << 10 << 10 << qint64(1);
    QTest::newRow("permutations 10 of 20") << 10 << 20 << Permutations << 10 << 20 << qint64(670442572800);
    QTest::newRow("combinations 10 of 20") << 10 << 20 << Combinations << 10 << 20 << qint64(184756);
    QTest::newRow("permutations 20 of 20")
        << 20 << 20 << Permutations << 20 << 20 << qint64(2432902008176640000);
    QTest::newRow("combinations 20 of 20") << 20 << 20 << Combinations << 20 << 20 << qint64(1);

    // Above it: exact where the count fits, saturated where it does not.
    QTest::newRow("permutations 10 of 21") << 10 << 21 << Permutations << 10 << 21 << qint64(1279935820800);
    QTest::newRow("combinations 10 of 21") << 10 << 21 << Combinations << 10 << 21 << qint64(352716);
    QTest::newRow("permutations 21 of 21 saturates") << 21 << 21 << Permutations << 21 << 21 << Saturated;
    // 21! alone is out of range, but the count is only 1, so saturating a factorial on the way
    // would show here.
    QTest::newRow("combinations 21 of 21") << 21 << 21 << Combinations << 21 << 21 << qint64(1);
    QTest::newRow("permutations 9 of 100")
        << 9 << 100 << Permutations << 9 << 100 << qint64(690281878632192000);
    // One factor more than the row above: 690281878632192000 * 91 is about 6.3e19, past the int64
    // maximum.
    QTest::newRow("permutations 10 of 100 saturates") << 10 << 100 << Permutations << 10 << 100 << Saturated;
    QTest::newRow("combinations 33 of 66")
        << 33 << 66 << Combinations << 33 << 66 << qint64(7219428434016265740);
    // C(67, 33) is C(66, 33) * 67 / 34, about 1.4e19, so between these two rows the combinations
    // stop fitting.
    QTest::newRow("combinations 33 of 67 saturates") << 33 << 67 << Combinations << 33 << 67 << Saturated;
    // Equal to C(100, 2) = 100 * 99 / 2, although R itself is large.
    QTest::newRow("combinations 98 of 100") << 98 << 100 << Combinations << 98 << 100 << qint64(4950);
    QTest::newRow("combinations 50 of 100 saturates") << 50 << 100 << Combinations << 50 << 100 << Saturated;
}

void TstCombo::setupLimitsAndCounts()
{
    QFETCH(int, setupR);
    QFETCH(int, setupN);
    QFETCH(TComboKind, kind);
    QFETCH(int, r);
    QFETCH(int, n);
    QFETCH(qint64, count);

    TComboSet set;
    set.Setup(setupR, setupN, kind);
    QCOMPARE(int(set.R), r);
    QCOMPARE(int(set.N), n);
    QCOMPARE(set.Kind, kind);
    QCOMPARE(set.GetCount(), count);
}

// Every size Setup keeps, both kinds, against counts built without factorials.
void TstCombo::countsMatchAdditionRules()
{
    // One set serves for all sizes, so each Setup must also replace the count left by the one
    // before.
    TComboSet set;
    for (const TComboKind kind : {Permutations, Combinations})
        for (int n = 0; n <= MaxThings; ++n)
            for (int r = 0; r <= n; ++r) {
                set.Setup(r, n, kind);
                // Holds as long as MaxThings does not exceed ReferenceMaxN; beyond that the lookup
                // throws.
                const qint64 expected = ReferenceCount(ListingOf(kind), n, r);
                // Compared by hand, because there are no data rows here whose names would tell the
                // kind and the sizes of a mismatch.
                if (set.GetCount() != expected)
                    QFAIL(qPrintable(QString("%1 %2 of %3: %4, expected %5")
                                         .arg(NameOf(kind))
                                         .arg(r)
                                         .arg(n)
                                         .arg(set.GetCount())
                                         .arg(expected)));
            }
}

// Starts a QCoreApplication only, so these tests need no display.
QTEST_GUILESS_MAIN(TstCombo)
#include "tst_combo.moc"
