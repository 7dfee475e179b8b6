#pragma once

namespace vask {

/// The five elements, by the numbers that tables and saves hold. A hero has none until the player has chosen.
enum class Attribute { None = -1, Fire, Water, Wood, Light, Dark };

inline constexpr int kAttributeCount = 5;

constexpr bool IsAttribute(int number) {
    return number >= 0 && number < kAttributeCount;
}

/// `None` for any number that names no attribute.
constexpr Attribute ToAttribute(int number) {
    return IsAttribute(number) ? static_cast<Attribute>(number) : Attribute::None;
}

}  // namespace vask
