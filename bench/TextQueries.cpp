/*
 * Registers two benchmarks that time the same accessibility query, one on a short text and one on
 * a long text. Registering only stores the bodies; when the library runs one, it fills the form's
 * Memo1, asks for the word at the end repeatedly, then checks the last answer. Both bodies hold
 * the form by reference, so it must outlive the benchmark run.
 */
#include "TextQueries.h"

#include "Form1.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

constexpr int PastedLines = 100'000;

// The permutations of 7 taken 5 list their first 1000 lines.
void ListThousandLines(TForm1 &form)
{
    // 7 * 6 * 5 * 4 * 3 = 2520 permutations, more than the 1000 lines listed.
    form.NCount->setValue(7);
    form.RCount->setValue(5);
    form.DisplayGrp->setItemIndex(0);
    form.ComputePBtnClick(nullptr);
}

// As a user pastes: through the clipboard, at the caret, which a listing
// leaves at the start.
void PasteBeforeTheListing(TForm1 &form)
{
    QStringList lines;
    lines.reserve(PastedLines);
    for (int k = 0; k < PastedLines; ++k)
        lines.append(QStringLiteral("pasted line %1").arg(k));
    // The closing break keeps the last pasted line from joining the listing's first line.
    QGuiApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
    form.Memo1->moveCursor(QTextCursor::Start);
    form.Memo1->paste();
}

void RegisterWordAtTheEnd(TForm1 &form, const char *name, bool pasted)
{
    benchmark::RegisterBenchmark(name, [&form, pasted](benchmark::State &state) {
        // The library may call this body several times to settle the iteration count, so each call
        // rebuilds the text, outside the timed loop.
        ListThousandLines(form);
        if (pasted)
            PasteBeforeTheListing(form);
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(form.Memo1)->textInterface();
        const int end = text->characterCount();
        int start = -1;
        int stop = -1;
        for (auto _ : state)
            benchmark::DoNotOptimize(text->textAtOffset(end, QAccessible::WordBoundary, &start, &stop));
        // The offset asked about lies just past the last character, and the answer must be the
        // one-character range before it.
        if (start != end - 1 || stop != end)
            state.SkipWithError("the word at the end is not the last line's break");
        state.counters["characters"] = end;
    })->Unit(benchmark::kMicrosecond);
}

}  // namespace

void RegisterTextQueries(TForm1 &form)
{
    RegisterWordAtTheEnd(form, "query/word_at_end/listing_1000_lines", false);
    RegisterWordAtTheEnd(form, "query/word_at_end/pasted_100000_lines", true);
}
