// The selection engine driven by fuzzed set-ups and calls: every selection
// stays within 1..N at positions 1..R, nothing outside positions 1..R of its
// arrays (nor anything around the object) is ever written, and before any
// Setup or after a false every call answers false and changes nothing.
#include "Check.h"
#include "Combo.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>

namespace {

constexpr std::uint8_t GuardByte = 0xA5;
// Bounds the work that a few input bytes can ask for in one step.
constexpr int MaxCallsPerStep = 300;

// Members are laid out in declaration order, so a write running past either end of Set lands in a
// guard.
struct GuardedComboSet {
    std::uint8_t Before[64];
    TComboSet Set;
    std::uint8_t After[64];
};

bool GuardsIntact(const GuardedComboSet &guarded)
{
    const auto intact = [](std::span<const std::uint8_t> guard) {
        return std::ranges::all_of(guard, [](std::uint8_t b) { return b == GuardByte; });
    };
    return intact(guarded.Before) && intact(guarded.After);
}

// Skips the unused index 0, so element 0 of the span is position 1: r = 3 gives array entries 1 to
// 3.
std::span<const std::uint8_t> Positions(const std::uint8_t (&array)[MaxThings + 1], unsigned r)
{
    return std::span<const std::uint8_t>(array).subspan(1, r);
}

// Index 0 and the positions above r, which only positions up to r may change.
bool SameOutsidePositions(const std::uint8_t (&a)[MaxThings + 1], const std::uint8_t (&b)[MaxThings + 1],
                          unsigned r)
{
    // With r = MaxThings there is nothing above the positions: the range is empty and only index 0
    // is compared.
    return a[0] == b[0] && std::equal(a + r + 1, a + MaxThings + 1, b + r + 1);
}

bool SameOutsidePositions(const TComboSet &a, const TComboSet &b, unsigned r)
{
    return SameOutsidePositions(a.Tries, b.Tries, r) && SameOutsidePositions(a.Selected, b.Selected, r);
}

bool SameArrays(const TComboSet &a, const TComboSet &b)
{
    return std::ranges::equal(a.Tries, b.Tries) && std::ranges::equal(a.Selected, b.Selected);
}

// One enumeration since the last Setup. Its selections are checked as long as
// it is used the way callers do: one operation, called until its first false.
struct Enumeration {
    bool Over = false;  // after a false of either operation
    // Cleared when the operation changes partway. The order and count checks then stop, while the
    // bounds and guard checks go on.
    bool Clean = true;
    bool Started = false;
    bool Permuting = false;
    // Selections delivered so far, counted only while Clean holds.
    std::int64_t TrueAnswers = 0;
    // Starts at position 1 in element 0, unlike the engine's arrays, to line up with the spans
    // from Positions.
    std::uint8_t Previous[MaxThings] = {};
};

// Runs before Call raises TrueAnswers and replaces Previous, so 0 still means the first selection
// and Previous is the one before.
void CheckSelection(const TComboSet &set, const Enumeration &run)
{
    const auto selection = Positions(set.Selected, set.R);
    for (std::uint8_t value : selection)
        Check(value >= 1 && value <= set.N, "a selected value lies within 1..N");
    if (run.TrueAnswers == 0) {
        for (unsigned p = 0; p < selection.size(); ++p)
            Check(selection[p] == p + 1, "the first selection is 1, 2, ..., R");
    } else {
        // The comparison is strict, so a repeated selection fails as well as a backward step.
        Check(std::ranges::lexicographical_compare(std::span(run.Previous, set.R), selection),
              "selections come in increasing lexicographic order");
    }
    if (run.Permuting) {
        bool held[MaxThings + 1] = {};
        for (std::uint8_t value : selection) {
            Check(!held[value], "a permutation holds distinct values");
            // Indexing by value stays inside the array because the loop at the top has already
            // limited values to N.
            held[value] = true;
        }
    } else {
        // Looks for a neighbouring pair that does not rise: 2, 4, 4 is caught at its second pair.
        Check(std::ranges::adjacent_find(selection, std::greater_equal<>()) == selection.end(),
              "a combination strictly increases");
    }
}

void CheckEnd(const TComboSet &set, const Enumeration &run)
{
    // Count belongs to the kind given to Setup. Set up as combinations with N = 3, R = 2 it is 3,
    // yet NextPermutation would deliver 6, so the totals are compared only when the two agree.
    if (run.Permuting == (set.Kind == Permutations))
        Check(run.TrueAnswers == set.GetCount(), "the selections delivered match the count");
    const auto selected = Positions(set.Selected, set.R);
    if (run.Permuting) {
        Check(std::ranges::count(selected, 0) == set.R, "exhausted permutations leave Selected at 0");
        Check(std::ranges::count(Positions(set.Tries, set.R), 0) == set.R,
              "exhausted permutations leave Tries at 0");
    } else {
        Check(std::ranges::count(selected, set.N) == set.R, "exhausted combinations leave Selected at N");
    }
}

// Makes one engine call and compares the object with a copy taken just before. The checks that
// hold in every state come first, then those for an ended enumeration, then those that need a
// single operation used throughout.
void Call(GuardedComboSet &guarded, Enumeration &run, bool permute)
{
    TComboSet &set = guarded.Set;
    // Started keeps the first call after a Setup from looking like a change of operation, since
    // Permuting has only its default by then.
    if (run.Started && permute != run.Permuting)
        run.Clean = false;
    run.Started = true;
    run.Permuting = permute;

    const TComboSet before = set;
    const bool answer = permute ? set.NextPermutation() : set.NextCombination();

    Check(GuardsIntact(guarded), "nothing around the object is written");
    Check(set.N == before.N && set.R == before.R && set.Count == before.Count && set.Kind == before.Kind,
          "only Setup changes N, R, Count and Kind");
    Check(SameOutsidePositions(set, before, set.R), "index 0 and positions above R are left alone");
    if (!permute)
        Check(std::ranges::equal(Positions(set.Tries, set.R), Positions(before.Tries, set.R)),
              "NextCombination leaves Tries alone");
    Check(std::ranges::all_of(Positions(set.Selected, set.R), [&](std::uint8_t v) { return v <= set.N; }),
          "no value above N is written");

    if (run.Over) {
        Check(!answer, "after a false every call answers false until the next Setup");
        Check(SameArrays(set, before), "after a false a call changes nothing");
        // Returns with Over still true; only the wrapper's Setup resets it.
        return;
    }
    if (run.Clean) {
        if (answer) {
            CheckSelection(set, run);
            ++run.TrueAnswers;
            std::ranges::copy(Positions(set.Selected, set.R), run.Previous);
        } else {
            CheckEnd(set, run);
        }
    }
    // Also applies when Clean is false, since a false from either operation ends the enumeration.
    run.Over = !answer;
}

void Setup(GuardedComboSet &guarded, Enumeration &run, std::uint16_t r, std::uint16_t n, TComboKind kind)
{
    TComboSet &set = guarded.Set;
    const TComboSet before = set;
    set.Setup(r, n, kind);

    Check(GuardsIntact(guarded), "nothing around the object is written");
    Check(set.N == std::min<unsigned>(n, MaxThings) && set.R == std::min<unsigned>(r, set.N),
          "Setup limits N to 100, then R to N");
    Check(SameOutsidePositions(set, before, set.R), "Setup leaves index 0 and positions above R alone");
    // Forgets the old enumeration whatever its state, which matches the engine's restart: Over is
    // cleared and Clean is restored.
    run = Enumeration{};
}

// Mostly the small sizes where enumerations end, sometimes any 16-bit value.
std::uint16_t ConsumeSize(FuzzedDataProvider &input)
{
    // Half of the byte values are used directly. Those from 101 to 127 already exceed MaxThings,
    // so even short inputs reach the lowering in Setup.
    const auto small = input.ConsumeIntegral<std::uint8_t>();
    return small < 128 ? small : input.ConsumeIntegral<std::uint16_t>();
}

}  // namespace

// Reads the bytes as a list of steps, each either a Setup or a burst of calls to one operation.
// All state is local, so a finding replays from its input alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    GuardedComboSet guarded;
    // Only the guards need filling; Set has its own member initialisers and must stay as
    // constructed for the check of a fresh instance.
    std::memset(guarded.Before, GuardByte, sizeof guarded.Before);
    std::memset(guarded.After, GuardByte, sizeof guarded.After);

    Check(guarded.Set.GetCount() == 0, "a fresh instance counts 0");
    Enumeration run;
    run.Over = true;  // a fresh instance has nothing to enumerate
    // Ends because each step takes at least the byte behind its first ConsumeBool.
    while (input.remaining_bytes() > 0) {
        if (input.ConsumeBool()) {
            // Read in separate statements to fix which bytes become r and which n; the evaluation
            // order of function arguments is unspecified, so a saved input could otherwise mean
            // different things under different compilers.
            const std::uint16_t r = ConsumeSize(input);
            const std::uint16_t n = ConsumeSize(input);
            Setup(guarded, run, r, n, input.ConsumeBool() ? Permutations : Combinations);
        } else {
            const bool permute = input.ConsumeBool();
            const int calls = input.ConsumeIntegralInRange(1, MaxCallsPerStep);
            for (int i = 0; i < calls; ++i)
                Call(guarded, run, permute);
        }
    }
    return 0;
}
