// All four generators, the window's own and the engine's, through their
// buttons: every selection in lexicographic order, counted.

#include "Listings.h"

#include <QLocale>
#include <QTest>

class TstGenerators : public TWindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void workedExamples_data();
    void workedExamples();
    void everySize_data();
    void everySize();
};

void TstGenerators::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    Form = ShowNewForm();
}

void TstGenerators::init()
{
    Boxes = std::make_unique<TModalBoxCloser>();
}

// No run may end with a message: the engine's count always agrees.
void TstGenerators::cleanup()
{
    QCOMPARE(Boxes->Texts(), QStringList());
    Boxes.reset();
}

void TstGenerators::cleanupTestCase()
{
    Form.reset();
}

// Spelled out, so the reference listing is checked too. The engine runs
// show the engine's first selection only, not StartRun's as well.
void TstGenerators::workedExamples_data()
{
    QTest::addColumn<TFormButton>("button");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("r");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("Combinations 6, 3") << &TForm1::ComputeCBtn << 6 << 3 << SixChooseThree;
    QTest::newRow("Combinations (Test Combo Unit) 6, 3")
        << &TForm1::TestComboCombosBtn << 6 << 3 << SixChooseThree;
    QTest::newRow("Permutations 4, 3") << &TForm1::ComputePBtn << 4 << 3 << FourPermuteThree;
    QTest::newRow("Permutations (Test Combo Unit) 4, 3")
        << &TForm1::TestComboPermutesBtn << 4 << 3 << FourPermuteThree;
}

void TstGenerators::workedExamples()
{
    QFETCH(TFormButton, button);
    QFETCH(int, n);
    QFETCH(int, r);
    QFETCH(QStringList, lines);
    SetSizes(*Form, n, r);

    Click(Button(button));

    QCOMPARE(MemoLines(Form->Memo1), lines);
    QCOMPARE(Untimed(Form->CountLbl->Caption()), UntimedSummary(lines.size()));
}

void TstGenerators::everySize_data()
{
    AddEverySizeRows();
}

void TstGenerators::everySize()
{
    QFETCH(TFormButton, button);
    QFETCH(TListing, listing);
    QFETCH(int, n);
    QFETCH(int, r);
    CheckListing(*Form, button, listing, n, r);
}

WINDOW_TEST_MAIN(TstGenerators)
#include "tst_generators.moc"
