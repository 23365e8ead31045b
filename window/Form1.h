#pragma once

#include "Combo.h"
#include "CommaText.h"
#include "Form.h"
#include "ui_Form1.h"

#include <cstdint>
#include <memory>
#include <vector>

// The main window. Its controls and the binding of their events come from
// Form1.ui; a run lives entirely inside the click handler of its button.
class TForm1 : public TForm, public Ui::Form1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

public slots:
    void ComputeCBtnClick(QObject *Sender = nullptr);
    void ComputePBtnClick(QObject *Sender = nullptr);
    void TestComboPermutesBtnClick(QObject *Sender = nullptr);
    void TestComboCombosBtnClick(QObject *Sender = nullptr);
    void FormCreate(QObject *Sender = nullptr);
    void NCountChange(QObject *Sender = nullptr);
    void StaticText1Click(QObject *Sender = nullptr);

private:
    std::int32_t N = 0, R = 0, Total = 0, Produced = 0;
    std::int64_t Freq = 0, StartTime = 0, StopTime = 0;
    std::vector<std::int32_t> Selection;
    std::unique_ptr<TStringList> TranslateList;

    void StartRun();
    void ShowSelection();
    // Ends the listing, then stops the timer.
    void FinishRun(TMemo::TListing &listing);
    void AppendSelectionLine();

    // Both engine runs: Advance is ComboSet's next-selection operation,
    // fixed at compile time so each selection costs a direct call.
    template <bool (TComboSet::*Advance)()>
    void EngineRun(TComboKind kind);
};

// The hot path: called for every selection of a run, up to 3,628,800 times,
// so it is inlined into the generators' loops. The cheap display-mode and
// line-cap tests come before any text is built.
inline void TForm1::ShowSelection()
{
    if (DisplayGrp->ItemIndex() == 0 && Memo1->LineCount() < 1000)
        AppendSelectionLine();
    ++Produced;
}
