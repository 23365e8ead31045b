/*
 * Opens, reads and drives the window for the tests. OpenWindow and CloseWindow bracket a test and
 * own its window; the free functions work on the form or control they are handed.
 */
#include "WindowTestKit.h"

#include <QLocale>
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
    // A document has at least one block, so last() is valid even for an empty memo. Just one empty
    // line goes: blocks "" and "" leave one.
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
    // R's upper bound follows N, so N must be in place first.
    form.NCount->setValue(n);
    form.RCount->setValue(r);
}
