/*
 * Calculates with, compares and prints amounts held as a mantissa and a power of ten. Results are
 * built through the two-argument constructor, which normalizes them, so the arithmetic may leave a
 * mantissa out of range. Comparison and the exponent gaps rely on that normal form. `ToPrettyText`
 * prints small amounts in full and passes larger ones to a compact form.
 */
#include "model/HugeExp.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/math/Saturate.h"
#include "base/text/NumberFormat.h"

namespace vask {
namespace {

/// An amount this many powers of ten below another is lost in the other's mantissa.
constexpr int kMantissaDigits = 16;
constexpr int kEmptyGaugeGap = 30;
constexpr int kLargestPlainExponent = 4;
constexpr int kMaxDecimals = 6;

/// 1.13 × 100 is a hair below 113, and must not be cut to 112.
constexpr double kWholeNumberSlack = 1e-7;

constexpr std::array kJapaneseUnits{"", "万", "億", "兆", "京", "垓"};
constexpr std::array kEnglishUnits{"",   "K",  "M",  "B",  "T",   "Qa",  "Qi",  "Sx",  "Sp",  "Oc", "No",
                                   "Dc", "Ud", "Dd", "Td", "Qad", "Qid", "Sxd", "Spd", "Ocd", "Nod"};

double PowerOfTen(int64_t exponent) {
    return std::pow(10.0, static_cast<double>(exponent));
}

int64_t Gap(HugeExp big, HugeExp small) {
    return int64_t{big.e} - small.e;
}

std::string Fixed(double value, int decimals) {
    return FormatNumber(value, fmt::format("F{}", std::clamp(decimals, 0, kMaxDecimals)));
}

}  // namespace

HugeExp HugeExp::FromLong(int64_t v) {
    if (v <= 0) return Zero;
    const auto value = static_cast<double>(v);
    // An exponent that rounding puts one off does no harm, because the constructor normalizes the
    // quotient. 12,345 becomes 1.2345 and 4.
    const int exponent = ToInt32(std::log10(value));
    return {value / PowerOfTen(exponent), exponent};
}

void HugeExp::Normalize() {
    if (std::isnan(m) || m <= 0) {
        *this = Zero;
        return;
    }
    // Infinity divided by 10 stays infinite, so without this limit the next loop would not end.
    m = std::min(m, std::numeric_limits<double>::max());
    // Counted in 64 bits, so that the steps cannot overflow an exponent near the limits of `int`.
    int64_t exponent = e;
    for (; m >= 10; m /= 10) ++exponent;
    for (; m < 1; m *= 10) --exponent;
    e = ToInt32(exponent);
}

int HugeExp::Compare(HugeExp a, HugeExp b) {
    // Zero has exponent 0 and would rank above 5 × 10^-1 if exponents decided. When either side is
    // zero, the mantissas alone decide.
    if (!a.isZero() && !b.isZero() && a.e != b.e) return a.e < b.e ? -1 : 1;
    return (a.m > b.m) - (a.m < b.m);
}

HugeExp HugeExp::Add(HugeExp a, HugeExp b) {
    const auto [small, big] = std::minmax(a, b);
    if (small.isZero() || Gap(big, small) >= kMantissaDigits) return big;
    // The smaller mantissa is shifted to the larger exponent: 5 × 10^3 plus 2 × 10^2 is 5 + 0.2,
    // so 5.2 × 10^3.
    return {big.m + small.m / PowerOfTen(Gap(big, small)), big.e};
}

HugeExp HugeExp::Sub(HugeExp a, HugeExp b) {
    if (a < b) return Zero;
    if (b.isZero() || Gap(a, b) >= kMantissaDigits) return a;
    // The difference may fall below 1 and is normalized again: 1 × 10^3 less 9 × 10^2 leaves 0.1,
    // stored as 1 × 10^2.
    return {a.m - b.m / PowerOfTen(Gap(a, b)), a.e};
}

HugeExp HugeExp::Mul(HugeExp a, double k) {
    // A factor that is zero, negative or NaN gives zero, by way of `Normalize`.
    return {a.m * k, a.e};
}

float HugeExp::Ratio01(HugeExp denom) const {
    if (isZero() || denom.isZero()) return 0;
    if (*this >= denom) return 1;
    if (Gap(denom, *this) > kEmptyGaugeGap) return 0;
    // 5 × 10^2 in a gauge of 2 × 10^3 gives 2.5 × 0.1, a quarter full.
    return static_cast<float>(std::clamp(m / denom.m * PowerOfTen(-Gap(denom, *this)), 0.0, 1.0));
}

std::string HugeExp::ToPrettyText(bool isJapanese, int decimals) const {
    if (e <= kLargestPlainExponent) return FormatNumber(ToInt64(m * PowerOfTen(e) + kWholeNumberSlack), "N0");
    return isJapanese ? ToJPCompact(decimals) : ToENAbbrev(decimals);
}

std::string HugeExp::ToJPCompact(int decimals) const {
    const int group = std::max(e, 0) / 4;
    const std::string shown = Fixed(m * PowerOfTen(e - 4 * group), decimals);
    // Past the last unit, from 10^24 on, the exponent stays a multiple of four: 5 × 10^25 with two
    // decimals reads "50.00e24".
    if (group >= std::ssize(kJapaneseUnits)) return fmt::format("{}e{}", shown, 4 * group);
    return shown + kJapaneseUnits[static_cast<size_t>(group)];
}

std::string HugeExp::ToENAbbrev(int decimals) const {
    const int group = std::max(e, 0) / 3;
    // From 10^63 on the units run out. The amount then shows its own exponent and two decimals,
    // whatever `decimals` says.
    if (group >= std::ssize(kEnglishUnits)) return fmt::format("{}e{}", Fixed(m, 2), e);
    return Fixed(m * PowerOfTen(e - 3 * group), decimals) + kEnglishUnits[static_cast<size_t>(group)];
}

std::string HugeExp::LongToPrettyText(int64_t value, bool isJapanese, int decimals) {
    return FromLong(value).ToPrettyText(isJapanese, decimals);
}

}  // namespace vask
