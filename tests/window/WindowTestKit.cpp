#include "WindowTestKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>


std::unique_ptr<TForm1> ShowNewForm()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the window did not become active");
    return form;
}

void TWindowTest::OpenWindow()
{
    QLocale::setDefault(QLocale::c());
    Form = ShowNewForm();
    Boxes = std::make_unique<TModalBoxCloser>();
}

void TWindowTest::CloseWindow()
{
    Boxes.reset();
    Form.reset();
}

QAbstractButton *TWindowTest::Button(const QString &name) const
{
    return Form->findChild<QAbstractButton *>(name);
}

QRect InClient(const QWidget *control, const TForm1 &form)
{
    return {control->mapTo(&form, QPoint(0, 0)), control->size()};
}

QStringList MemoLines(const TMemo *memo)
{
    // Block by block: the plain text would show a no-break space as a blank.
    QStringList lines;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void Click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void SetSizes(TForm1 &form, std::int32_t n, std::int32_t r)
{
    form.NCount->setValue(n);
    form.RCount->setValue(r);
}

std::int64_t SummaryCount(const QString &summary)
{
    static const QRegularExpression format(QStringLiteral("^Count: (\\d+)\rTime: \\d+ ms$"));
    const QRegularExpressionMatch match = format.match(summary);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

QStringList ReferenceLines(TListing listing, int n, int r, int limit)
{
    QStringList lines;
    ForEachReferenceSelection(listing, n, r, [&](const TSelection &selection) {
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

const QStringList SixChooseThree{
    "1,2,3", "1,2,4", "1,2,5", "1,2,6", "1,3,4", "1,3,5", "1,3,6", "1,4,5", "1,4,6", "1,5,6",
    "2,3,4", "2,3,5", "2,3,6", "2,4,5", "2,4,6", "2,5,6", "3,4,5", "3,4,6", "3,5,6", "4,5,6"};

const QStringList FourPermuteThree{
    "1,2,3", "1,2,4", "1,3,2", "1,3,4", "1,4,2", "1,4,3", "2,1,3", "2,1,4",
    "2,3,1", "2,3,4", "2,4,1", "2,4,3", "3,1,2", "3,1,4", "3,2,1", "3,2,4",
    "3,4,1", "3,4,2", "4,1,2", "4,1,3", "4,2,1", "4,2,3", "4,3,1", "4,3,2"};

const TRunButton RunButtons[4] = {{"ComputeCBtn", TListing::Combinations},
                                  {"ComputePBtn", TListing::Permutations},
                                  {"TestComboPermutesBtn", TListing::Permutations},
                                  {"TestComboCombosBtn", TListing::Combinations}};

void AddEverySizeRows()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<TListing>("listing");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("r");
    for (const auto &[button, listing] : RunButtons) {
        for (int n = 1; n <= 10; ++n) {
            for (int r = 1; r <= n; ++r)
                QTest::addRow("%s N %d R %d", button, n, r) << QString(button) << listing << n << r;
        }
    }
}

void CheckListing(TForm1 &form, const QString &button, TListing listing, int n, int r)
{
    SetSizes(form, n, r);
    Click(form.findChild<QAbstractButton *>(button));
    QCOMPARE(MemoLines(form.Memo1), ReferenceLines(listing, n, r, 1000));
    QCOMPARE(SummaryCount(form.CountLbl->Caption()), ReferenceCount(listing, n, r));
}
