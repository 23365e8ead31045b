// The runs through the selection engine ComboSet: the same frame and output
// as the built-in runs, then the engine's own count checked against them.

#include "Form1.h"

#include "CountCheck.h"
#include "MessageBox.h"

template <bool (TComboSet::*Advance)()>
void TForm1::EngineRun(TComboKind kind)
{
    StartRun();
    // The engine produces every selection itself, the first one included.
    Memo1->Clear();
    Produced = 0;
    ComboSet.Setup(static_cast<std::uint16_t>(R), static_cast<std::uint16_t>(N), kind);
    while ((ComboSet.*Advance)()) {
        for (std::int32_t k = 0; k < R; ++k)
            Selection[k] = ComboSet.Selected[k + 1];
        ShowSelection();
    }
    FinishRun();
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
