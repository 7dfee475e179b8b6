#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace vask {

/// Writes a number the same way in every language, with a point for decimals and commas between thousands.
///
///     ""           every digit that tells the number from its neighbours     1234.5
///     "N0", "N2"   thousands separated, with that many decimals              1,235   1,234.50
///     "F2"         that many decimals                                        1234.50
///     "P1"         a percentage with that many decimals                      123,450.0%
///     "D6"         a whole number of at least that many digits               001235
///     "#,0.0#"     a picture: 0 is a digit always shown, # one shown when    1,234.5
///                  needed; text may stand around it, and % multiplies by 100
///
/// Rounding is decimal and half away from zero, so 2.675 in "F2" is 2.68. What rounds to zero has no sign.
std::string FormatNumber(int64_t value, std::string_view format = {});
std::string FormatNumber(float value, std::string_view format = {});
std::string FormatNumber(double value, std::string_view format = {});

template <std::integral T>
std::string FormatNumber(T value, std::string_view format = {}) {
    return FormatNumber(static_cast<int64_t>(value), format);
}

}  // namespace vask
