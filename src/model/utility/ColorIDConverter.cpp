/*
 * Translates between the first three characters of a user id and a row of colours, by way of one
 * whole number. Characters are its digits in base 31 and colours its digits in base 7.
 */
#include "model/utility/ColorIDConverter.h"

#include <algorithm>

namespace vask {
namespace {

constexpr std::string_view kAlphabet = "0123456789abcdefghjkmnpqrstuvwxyz";
constexpr size_t kIdLength = 3;
constexpr size_t kIdBase = 31;
// A colour's position is its digit, so reordering this list would change the colours of existing
// ids.
constexpr std::array<std::string_view, 7> kColors{"red", "blue", "yellow", "green", "purple", "white", "black"};

}  // namespace

Result<ColorIDConverter::Colors> ColorIDConverter::ToColors(std::string_view userId) {
    if (userId.size() < kIdLength) return Fail("the id \"{}\" is shorter than {} characters", userId, kIdLength);

    size_t number = 0;
    for (const char character : userId.substr(0, kIdLength)) {
        const size_t position = kAlphabet.find(character);
        if (position == kAlphabet.npos) return Fail("\"{}\" is not an id", userId);
        number = number * kIdBase + position;
    }

    Colors colors;
    // Filled from the back, because the remainder yields the last digit first. The id "012" is 1 *
    // 31 + 2 = 33, or 4 * 7 + 5, so the row ends in purple, white and is red before that.
    for (auto color = colors.rbegin(); color != colors.rend(); ++color) {
        *color = kColors[number % kColors.size()];
        number /= kColors.size();
    }
    return colors;
}

Result<std::string> ColorIDConverter::FromColors(const Colors& colors) {
    Values values{};
    for (size_t i = 0; i < colors.size(); ++i) {
        const auto found = std::ranges::find(kColors, colors[i]);
        if (found == kColors.end()) return Fail("\"{}\" is not one of the colours", colors[i]);
        values[i] = static_cast<int>(found - kColors.begin());
    }
    return FromValues(values);
}

Result<std::string> ColorIDConverter::FromValues(const Values& values) {
    size_t number = 0;
    for (const int value : values) {
        if (value < 0 || value >= std::ssize(kColors)) return Fail("{} is not one of the colours", value);
        number = number * kColors.size() + static_cast<size_t>(value);
    }

    // Unlike the other two digits, this one is not reduced by a remainder, so it is checked before
    // it indexes kAlphabet.
    const size_t first = number / (kIdBase * kIdBase);
    if (first >= kAlphabet.size()) return Fail("the colours spell no id");
    return std::string{kAlphabet[first], kAlphabet[number / kIdBase % kIdBase], kAlphabet[number % kIdBase]};
}

}  // namespace vask
