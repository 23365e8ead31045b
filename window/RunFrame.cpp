// The frame every run passes through: read and check the inputs, show each
// selection, time the run and write its summary.

#include "Form1.h"

#include "Application.h"
#include "Counter.h"
#include "Cursor.h"
#include "MessageBoxes.h"

#include <numeric>

namespace {

QString CountMessage(std::int32_t wanted, std::int32_t found)
{
    return "Translate list must be blank or contain " + QString::number(wanted) + " entries.\rYour list has "
        + QString::number(found) + " entries.\rList will be ignored";
}

// Wraps around where signed overflow would be undefined; with N <= 10 at the
// start of a run the product is exact.
std::int32_t WrappingProduct(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

QString SelectionLine(const std::vector<std::int32_t> &selection, const TStringList &names)
{
    QString line;
    for (std::size_t k = 0; k < selection.size(); ++k) {
        if (k > 0)
            line += ',';
        const std::int32_t value = selection[k];
        line += names.Count() == 0 ? QString::number(value) : names[value - 1];
    }
    return line;
}

}  // namespace

void TForm1::StartRun()
{
    Memo1->Clear();
    TranslateList->SetCommaText(TranslateStrings->text());
    if (TranslateList->Count() > 0 && TranslateList->Count() != NCount->Value()) {
        // Behind the box the memo shows what it holds: nothing.
        Memo1->ShowSoFar();
        ShowMessage(CountMessage(NCount->Value(), TranslateList->Count()));
        TranslateList->Clear();
    }
    if (RCount->Value() > NCount->Value())
        RCount->setValue(NCount->Value());
    N = NCount->Value();
    R = RCount->Value();
    Total = 1;
    Produced = 0;
    for (std::int32_t i = 1; i <= R; ++i)
        Total = WrappingProduct(N - i + 1, Total);
    if (R < 0)
        throw ERangeError();
    Selection.resize(static_cast<std::size_t>(R));
    std::iota(Selection.begin(), Selection.end(), 1);
    ShowSelection();
    SetScreenCursor(crHourGlass);
    // Last, so that nothing above is timed.
    Freq = PerformanceCounter().Frequency();
    StartTime = PerformanceCounter().Reading();
}

void TForm1::AppendSelectionLine()
{
    Memo1->AppendLine(SelectionLine(Selection, *TranslateList));
}

void TForm1::FinishRun(TMemo::TListing &listing)
{
    // What a listening screen reader is told and the view's one layout of
    // the listing are part of the run's cost: timed.
    listing.End();
    StopTime = PerformanceCounter().Reading();
    const std::int64_t milliseconds = ElapsedMilliseconds(StartTime, StopTime, Freq);
    CountLbl->setCaption("Count: " + QString::number(Produced) + "\rTime: " + QString::number(milliseconds)
                         + " ms");
    SetScreenCursor(crDefault);
}
