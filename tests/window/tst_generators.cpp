// All four generators, the window's own and the engine's, through their
// buttons: every selection in lexicographic order, counted.

#include "Listings.h"


#include <QAbstractButton>
#include <QLocale>
#include <QTest>

class TGeneratorsTest : public TWindowTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        Form = ShowNewForm();
    }

    void init() { Boxes = std::make_unique<TModalBoxCloser>(); }

    // No run may end with a message: the engine's count always agrees.
    void cleanup()
    {
        QCOMPARE(Boxes->Texts(), QStringList());
        Boxes.reset();
    }

    void cleanupTestCase() { Form.reset(); }

    // Spelled out, so the reference listing is checked too. The engine runs
    // show the engine's first selection only, not StartRun's as well.
    void workedExamples_data()
    {
        QTest::addColumn<TFormButton>("button");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("r");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Combinations 6, 3") << &TForm1::ComputeCBtn << 6 << 3 << SixChooseThree;
        QTest::newRow("Combinations (Test Combo Unit) 6, 3") << &TForm1::TestComboCombosBtn << 6 << 3
                                                             << SixChooseThree;
        QTest::newRow("Permutations 4, 3") << &TForm1::ComputePBtn << 4 << 3 << FourPermuteThree;
        QTest::newRow("Permutations (Test Combo Unit) 4, 3") << &TForm1::TestComboPermutesBtn << 4 << 3
                                                             << FourPermuteThree;
    }
    void workedExamples()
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

    void everySize_data()
    {
        AddEverySizeRows();
    }
    void everySize()
    {
        QFETCH(TFormButton, button);
        QFETCH(TListing, listing);
        QFETCH(int, n);
        QFETCH(int, r);
        CheckListing(*Form, button, listing, n, r);
    }
};

WINDOW_TEST_MAIN(TGeneratorsTest)
#include "tst_generators.moc"
