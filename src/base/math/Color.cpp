/*
 * Converts hue, saturation and value, or hexadecimal text, to a `Color`.
 */
#include "base/math/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vask {

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // For hue 0 the sectors are 5, 3 and 1; the clamp gives 0, 1 and 1, so red keeps the full
        // value.
        const float sector = std::fmod(offset + (hue - std::floor(hue)) * 6, 6.f);
        return value * (1 - saturation * std::clamp(std::min(sector, 4 - sector), 0.f, 1.f));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping early means a character that is no hex digit; eight digits just fit 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    return hasAlpha ? FromRgb(bits >> 8, (bits & 0xff) / 255.f) : FromRgb(bits);
}

}  // namespace vask
