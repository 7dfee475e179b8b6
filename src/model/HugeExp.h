#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace vask {

/// An amount of experience, which outgrows 64-bit integers: `m` × 10^`e`. It is either zero, with both fields 0, or
/// has a mantissa from 1 up to 10. It is never negative.
struct HugeExp {
    double m = 0;
    int e = 0;

    static const HugeExp Zero;

    constexpr HugeExp() = default;
    HugeExp(double mantissa, int exp10) : m(mantissa), e(exp10) { Normalize(); }
    static HugeExp FromLong(int64_t v);

    /// Brings the mantissa into its range. NaN becomes zero, and infinity counts as the largest double.
    void Normalize();
    bool isZero() const { return m == 0; }

    /// -1, 0 or +1 as `a` is less than, equal to or greater than `b`.
    static int Compare(HugeExp a, HugeExp b);
    friend bool operator==(HugeExp a, HugeExp b) { return Compare(a, b) == 0; }
    friend auto operator<=>(HugeExp a, HugeExp b) { return Compare(a, b) <=> 0; }

    static HugeExp Add(HugeExp a, HugeExp b);
    /// Stops at zero.
    static HugeExp Sub(HugeExp a, HugeExp b);
    static HugeExp Mul(HugeExp a, double k);

    /// How full a gauge of `denom` is with this amount, from 0 to 1.
    float Ratio01(HugeExp denom) const;

    /// "12,345" below 100,000; from there on one of the two compact forms.
    std::string ToPrettyText(bool isJapanese, int decimals = 2) const;
    /// In groups of four digits: "1.23億".
    std::string ToJPCompact(int decimals) const;
    /// In groups of three digits: "123.46M".
    std::string ToENAbbrev(int decimals) const;
    static std::string LongToPrettyText(int64_t value, bool isJapanese, int decimals = 2);
};

inline constexpr HugeExp HugeExp::Zero;

}  // namespace vask
