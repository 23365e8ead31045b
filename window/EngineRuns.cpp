// The runs through the selection engine ComboSet: the same frame and output
// as the built-in runs, then the engine's own count checked against them.

#include "Form1.h"

#include "CountCheck.h"
#include "MessageBoxes.h"

#include <algorithm>

template <bool (TComboSet::*Advance)()>
void TForm1::EngineRun(TComboKind kind)
{
    TMemo::TListing listing(*Memo1);
    StartRun();
    // The engine produces every selection itself, the first one included.
    Memo1->Clear();
    Produced = 0;
    ComboSet.Setup(static_cast<std::uint16_t>(R), static_cast<std::uint16_t>(N), kind);
    while ((ComboSet.*Advance)()) {
        // Engine position k + 1 is window position k.
        std::copy_n(ComboSet.Selected + 1, R, Selection.begin());
        ShowSelection();
    }
    FinishRun(listing);
    const QString countError = CountErrorText(ComboSet.GetCount(), Produced);
    if (!countError.isEmpty())
        ShowMessage(countError);
}

void TForm1::TestComboPermutesBtnClick(QObject *)
{
    EngineRun<&TComboSet::NextPermutation>(Permutations);
}

void TForm1::TestComboCombosBtnClick(QObject *)
{
    EngineRun<&TComboSet::NextCombination>(Combinations);
}
