// The window's own generators: a successor step applied in place to
// Selection, as many times as StartRun's Total says.

#include "Form1.h"

#include "CombinationSuccessor.h"

void TForm1::ComputeCBtnClick(QObject *)
{
    TMemo::TListing listing(*Memo1);
    StartRun();
    // From the number of R-permutations to that of R-combinations; each
    // division is exact.
    for (std::int32_t d = 2; d <= R; ++d)
        Total /= d;
    for (std::int32_t step = 1; step < Total; ++step) {
        AdvanceCombination(Selection, N, R);
        ShowSelection();
    }
    FinishRun(listing);
}

void TForm1::ComputePBtnClick(QObject *)
{
    // The smallest value above position p's that no position left of p
    // holds. No table of used values: the rescan is part of what a run times.
    const auto NextFreeValue = [this](std::int32_t p, std::int32_t &value) {
        if (Selection[p] >= N)
            return false;
        std::int32_t candidate = Selection[p];
        bool found = false;
        while (!found && candidate < N) {
            ++candidate;
            found = true;
            for (std::int32_t left = 0; left < p; ++left) {
                if (Selection[left] == candidate) {
                    found = false;
                    break;
                }
            }
        }
        if (found)
            value = candidate;
        return found;
    };

    TMemo::TListing listing(*Memo1);
    StartRun();
    std::int32_t value = 0;
    for (std::int32_t step = 1; step < Total; ++step) {
        std::int32_t i = R - 1;
        while (i >= 0) {
            if (NextFreeValue(i, value)) {
                Selection[i] = value;
                break;
            }
            --i;
        }
        // Refill the positions to the right with the unused values in
        // increasing order: from 0, the next free value is the smallest.
        for (std::int32_t j = i + 1; j < R; ++j) {
            Selection[j] = 0;
            NextFreeValue(j, value);
            Selection[j] = value;
        }
        ShowSelection();
    }
    FinishRun(listing);
}
