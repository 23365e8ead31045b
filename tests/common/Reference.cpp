/*
 * Two independent parts: a table of counts built once by additions, and a backtracking recursion
 * that lists the selections themselves. ReferenceCount only looks the table up.
 * ForEachReferenceSelection starts one TEnumeration, whose Selection and Used are extended before
 * each recursive call and restored after it.
 */
#include "Reference.h"

#include <array>
#include <limits>

namespace {

constexpr std::int64_t Saturated = std::numeric_limits<std::int64_t>::max();

std::int64_t Sum(std::int64_t a, std::int64_t b)
{
    std::int64_t sum;
    return __builtin_add_overflow(a, b, &sum) ? Saturated : sum;
}

std::int64_t Product(std::int64_t a, std::int64_t b)
{
    std::int64_t product;
    return __builtin_mul_overflow(a, b, &product) ? Saturated : product;
}

using TTable = std::array<std::array<std::int64_t, ReferenceMaxN + 1>, ReferenceMaxN + 1>;

struct TCountTable {
    TTable Combos{};
    TTable Perms{};

    TCountTable()
    {
        for (int n = 0; n <= ReferenceMaxN; ++n) {
            Combos[n][0] = Perms[n][0] = 1;
            for (int r = 1; r <= n; ++r) {
                // At r == n the entry [n - 1][n] is read; it is still 0 from the initialisation,
                // so C(n, n) = C(n-1, n-1) + 0 = 1.
                Combos[n][r] = Sum(Combos[n - 1][r - 1], Combos[n - 1][r]);
                Perms[n][r] = Sum(Perms[n - 1][r], Product(r, Perms[n - 1][r - 1]));
            }
        }
    }
};

struct TEnumeration {
    bool Increasing;
    int N, R;
    const std::function<bool(const TSelection &)> &Visit;
    TSelection Selection;
    std::vector<bool> Used;

    // Answers false once Visit has.
    bool Extend()
    {
        if (int(Selection.size()) == R)
            return Visit(Selection);
        // An increasing selection must leave room for the positions after this one.
        const int smallest = Increasing && !Selection.empty() ? Selection.back() + 1 : 1;
        // For 3 of 5 the first value goes up to 5 - 3 + 1 = 3, since 3,4,5 is the last
        // combination.
        const int largest = Increasing ? N - (R - int(Selection.size())) + 1 : N;
        for (int value = smallest; value <= largest; ++value) {
            if (Used[value])
                continue;
            Used[value] = true;
            Selection.push_back(value);
            const bool goOn = Extend();
            Selection.pop_back();
            Used[value] = false;
            if (!goOn)
                return false;
        }
        return true;
    }
};

}  // namespace

std::int64_t ReferenceCount(TListing listing, int n, int r)
{
    static const TCountTable table;
    const TTable &counts = listing == TListing::Permutations ? table.Perms : table.Combos;
    // Only an index above ReferenceMaxN or below 0 throws; n < r <= ReferenceMaxN finds an
    // untouched 0.
    return counts.at(n).at(r);
}

void ForEachReferenceSelection(TListing listing, int n, int r,
                               const std::function<bool(const TSelection &)> &visit)
{
    // Used is indexed by the value itself, so it needs n + 1 entries, with entry 0 idle.
    TEnumeration enumeration{listing == TListing::Combinations, n, r, visit, {}, std::vector<bool>(n + 1)};
    enumeration.Extend();
}
