#include "Combo.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <type_traits>

// Constant-initialised, so it exists before any start-up code runs; with a
// trivial destructor nothing tears it down when the process ends.
constinit TComboSet ComboSet;
static_assert(std::is_trivially_destructible_v<TComboSet>);

namespace {

constexpr std::uint16_t MaxExactFactorial = 20;  // 21! exceeds int64
constexpr std::int64_t Saturated = std::numeric_limits<std::int64_t>::max();

// n * (n-1) * ... * (n-r+1) for r <= n, or Saturated once it overflows.
std::int64_t FallingProduct(std::int64_t n, std::int64_t r)
{
    std::int64_t product = 1;
    for (std::int64_t factor = n - r + 1; factor <= n; ++factor)
        if (__builtin_mul_overflow(product, factor, &product))
            return Saturated;
    return product;
}

// C(n, r) for r <= n, or Saturated when it does not fit. Step i makes
// C(n-k+i, i), which only grows with i, so the first overflow settles it.
// Dividing out the common factor first keeps each step exact and lets it
// overflow only when its result does.
std::int64_t Binomial(std::int64_t n, std::int64_t r)
{
    const std::int64_t k = std::min(r, n - r);
    std::int64_t binomial = 1;
    for (std::int64_t i = 1; i <= k; ++i) {
        const std::int64_t common = std::gcd(binomial, i);
        if (__builtin_mul_overflow(binomial / common, (n - k + i) / (i / common), &binomial))
            return Saturated;
    }
    return binomial;
}

}  // namespace

std::int64_t Factorial(std::uint16_t n)
{
    if (n > MaxExactFactorial)
        return Saturated;
    std::int64_t result = 1;
    for (std::int64_t i = 2; i <= n; ++i)
        result *= i;
    return result;
}

void TComboSet::Setup(std::uint16_t r, std::uint16_t n, TComboKind kind)
{
    N = std::min<std::uint16_t>(n, MaxThings);
    R = std::min(r, N);
    Kind = kind;
    for (unsigned p = 1; p <= R; ++p) {
        Selected[p] = static_cast<std::uint8_t>(p);
        Tries[p] = 0;
    }
    // Just before 1, 2, ..., R, so that the first call of either operation yields it.
    if (R > 0)
        Selected[R] = static_cast<std::uint8_t>(R - 1);
    Enumerating = true;

    if (N <= MaxExactFactorial) {
        Count = Factorial(N) / Factorial(N - R);
        // Extended precision: both operands and the quotient are exact here.
        if (Kind == Combinations)
            Count = static_cast<std::int64_t>(static_cast<long double>(Count)
                                              / static_cast<long double>(Factorial(R)));
    } else {
        Count = Kind == Combinations ? Binomial(N, R) : FallingProduct(N, R);
    }
}

bool TComboSet::EndOrGiveEmptySelection()
{
    // Reached while enumerating only with R = 0.
    const bool emptySelection = Enumerating;
    Enumerating = false;
    return emptySelection;
}

bool TComboSet::NextPermutation()
{
    if (R == 0 || !Enumerating) [[unlikely]]
        return EndOrGiveEmptySelection();
    const auto heldUpTo = [this](unsigned p, unsigned v) {
        return std::find(Selected + 1, Selected + p + 1, v) != Selected + p + 1;
    };

    unsigned p = R;
    for (;;) {
        unsigned v = Selected[p] + 1u;
        // Once N - p + 1 values have been placed at p, every value not held to
        // its left has been there: the position is exhausted.
        if (int(N) - int(p) < int(Tries[p]))
            v = N + 1u;
        while (v <= N && p <= R) {
            if (heldUpTo(p, v)) {
                ++v;
            } else {
                Selected[p] = static_cast<std::uint8_t>(v);
                ++Tries[p];
                ++p;
                if (p <= R)
                    v = 1;
            }
        }
        if (v <= N)
            return true;
        Selected[p] = 0;
        Tries[p] = 0;
        if (--p == 0) {
            Enumerating = false;
            return false;
        }
    }
}

bool TComboSet::NextCombination()
{
    if (R == 0 || !Enumerating) [[unlikely]]
        return EndOrGiveEmptySelection();

    // Step left at once over the positions already holding their largest value
    // N - R + p. Walking back through them one pass at a time, as plain
    // backtracking does, doubles the passes for each of them.
    unsigned p = R;
    while (p > 0 && Selected[p] >= N - R + p)
        --p;
    if (p == 0) {
        Enumerating = false;
        // The state the plain walk ends in.
        std::fill(Selected + 1, Selected + R + 1, static_cast<std::uint8_t>(N));
        return false;
    }
    ++Selected[p];
    for (++p; p <= R; ++p)
        Selected[p] = static_cast<std::uint8_t>(Selected[p - 1] + 1);
    return true;
}
