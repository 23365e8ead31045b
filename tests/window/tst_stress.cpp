// Two hundred runs in a row on one window, as a user would make them: every
// run button, both display modes, random sizes and display strings, a few
// texts of 10,000 characters. After each run the count, the lines and the
// cursor must be right.

#include "Listings.h"

#include "Cursor.h"
#include "RandomDisplayStrings.h"
#include "UserInput.h"

#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <random>

namespace {

constexpr std::mt19937::result_type Seed = 20240611;
constexpr int Runs = 200;
constexpr qsizetype LongText = 10'000;

struct TRunPlan {
    int Run;
    TRunButton Button;
    int DisplayItem;
    int N, R;             // as typed
    QStringList Entries;  // empty: no display strings
    QString Text;
};

int Uniform(std::mt19937 &random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

// Permutations of more than 8 things take long; a few runs have 10.
bool IsLargePermutationRun(int run)
{
    return run % 40 == 1 || run % 40 == 23;
}

bool IsLongTextRun(int run)
{
    return run % 45 == 10;
}

QString CommaText(const QStringList &entries, std::mt19937 &random)
{
    TCommaTextWriter writer(random);
    for (const QString &entry : entries)
        writer.Add(entry);
    return writer.Finish();
}

QStringList RandomEntries(int count, int maxLength, std::mt19937 &random)
{
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries.append(RandomEntry(random, maxLength));
    return entries;
}

// One entry per number, each long, or far too many short ones.
void PlanLongText(TRunPlan &plan, bool onePerNumber, std::mt19937 &random)
{
    if (onePerNumber) {
        // Doubled quotes and separators cannot take such a text past the length.
        const int maxLength = int(LongText) / plan.N / 2 - 6;
        plan.Entries = RandomEntries(plan.N, maxLength, random);
        plan.Text = CommaText(plan.Entries, random);
    } else {
        TCommaTextWriter writer(random);
        while (writer.Size() < LongText - 40) {
            plan.Entries.append(RandomEntry(random, 6));
            writer.Add(plan.Entries.last());
        }
        plan.Text = writer.Finish();
    }
    plan.Text = PaddedWithBlanks(plan.Text, LongText, random);
}

void PlanShortText(TRunPlan &plan, std::mt19937 &random)
{
    switch (Uniform(random, 0, 2)) {
    case 0:  // nothing, or blanks only
        plan.Text = PaddedWithBlanks(QString(), Uniform(random, 0, 3), random);
        return;
    case 1:
        plan.Entries = RandomEntries(plan.N, 6, random);
        break;
    default: {
        const int count = Uniform(random, 1, 11);
        plan.Entries = RandomEntries(count >= plan.N ? count + 1 : count, 6, random);
        break;
    }
    }
    plan.Text = CommaText(plan.Entries, random);
}

TRunPlan PlanRun(int run, std::mt19937 &random)
{
    TRunPlan plan{run, RunButtons[run % 4], Uniform(random, 0, 1), 0, Uniform(random, 1, 10), {}, {}};
    const bool permutations = plan.Button.Listing == TListing::Permutations;
    plan.N = permutations && IsLargePermutationRun(run) ? 10 : Uniform(random, 1, permutations ? 8 : 10);
    if (IsLongTextRun(run))
        PlanLongText(plan, run % 2 == 0, random);
    else
        PlanShortText(plan, random);
    return plan;
}

QString Describe(const TRunPlan &plan)
{
    return QString("run %1 (seed %2): %3, display item %4, N %5, R typed %6, %7 display strings in "
                   "%8 characters")
        .arg(plan.Run)
        .arg(Seed)
        .arg(plan.Button.Name)
        .arg(plan.DisplayItem)
        .arg(plan.N)
        .arg(plan.R)
        .arg(plan.Entries.size())
        .arg(plan.Text.size());
}

// The reference listing with each number k shown as the k-th display string.
QStringList Displayed(const QStringList &numberLines, const QStringList &names)
{
    if (names.isEmpty())
        return numberLines;
    QStringList lines;
    for (const QString &numbers : numberLines) {
        QStringList pieces;
        for (const QString &number : numbers.split(u','))
            pieces.append(names[number.toInt() - 1]);
        lines.append(pieces.join(u','));
    }
    return lines;
}

QString CountMessage(int n, qsizetype entries)
{
    return QString("Translate list must be blank or contain %1 entries.\nYour list has %2 entries.\n"
                   "List will be ignored")
        .arg(n)
        .arg(entries);
}

}  // namespace

class TstStress : public TWindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void twoHundredRunsInARow();

private:
    void EnterInputs(const TRunPlan &plan);
    void CheckRun(const TRunPlan &plan, int r);
};

void TstStress::init()
{
    OpenWindow();
}

void TstStress::cleanup()
{
    CloseWindow();
}

void TstStress::twoHundredRunsInARow()
{
    qInfo("seed %u", unsigned(Seed));
    std::mt19937 random(Seed);
    for (int run = 0; run < Runs; ++run) {
        const TRunPlan plan = PlanRun(run, random);
        EnterInputs(plan);
        // R as its field holds it once left; the run lowers it to N.
        const int r = std::min(Form->RCount->Value(), plan.N);

        Click(Button(plan.Button.Member));

        CheckRun(plan, r);
        if (QTest::currentTestFailed()) {
            qWarning("%s", qPrintable(Describe(plan)));
            return;
        }
        Boxes->Seen.clear();
    }
}

void TstStress::EnterInputs(const TRunPlan &plan)
{
    QTest::mouseClick(Form->DisplayGrp->findChildren<QRadioButton *>().at(plan.DisplayItem), Qt::LeftButton);
    // R first: a lower N typed after it leaves R above N for the run to lower.
    TypeOver(Form->RCount->Edit(), QString::number(plan.R));
    TypeOver(Form->NCount->Edit(), QString::number(plan.N));
    PasteOver(Form->TranslateStrings, plan.Text);
}

void TstStress::CheckRun(const TRunPlan &plan, int r)
{
    const bool onePerNumber = plan.Entries.size() == plan.N;
    const QStringList messages = plan.Entries.isEmpty() || onePerNumber
        ? QStringList()
        : QStringList{CountMessage(plan.N, plan.Entries.size())};
    const std::int64_t count = ReferenceCount(plan.Button.Listing, plan.N, r);

    QCOMPARE(Boxes->Texts(), messages);
    QCOMPARE(Untimed(Form->CountLbl->Caption()), UntimedSummary(count));
    if (plan.DisplayItem == 0) {
        QCOMPARE(Form->Memo1->LineCount(), std::min<std::int64_t>(count, 1000));
        const QStringList numberLines = ReferenceLines(plan.Button.Listing, plan.N, r, 1000);
        QCOMPARE(MemoLines(Form->Memo1), Displayed(numberLines, onePerNumber ? plan.Entries : QStringList()));
    } else {
        QCOMPARE(Form->Memo1->toPlainText(), QString());
    }
    QCOMPARE(ScreenCursor(), crDefault);
    QCOMPARE(Form->RCount->Value(), r);
    QCOMPARE(Form->TranslateStrings->text(), plan.Text);
}

WINDOW_TEST_MAIN(TstStress)
#include "tst_stress.moc"
