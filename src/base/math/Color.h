#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/math/Vec2.h"

namespace vask {

/// Red, green, blue and opacity, each from 0 to 1. White unless told otherwise, so that it leaves a picture as it is.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color FromRgb(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }

    /// All three from 0 to 1; the hue wraps around.
    static Color FromHsv(float hue, float saturation, float value);

    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    /// A channel as 0 to 255.
    static constexpr uint8_t ToByte(float channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative here, and std::lround is not constexpr.
        return channel >= 1 ? 255 : channel > 0 ? static_cast<uint8_t>(channel * 255 + 0.5f) : 0;
    }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kYellow = Color::FromRgb(0xffeb04);

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace vask
