#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Numbers read the same in every language: optional white space and sign, then decimal digits. The whole text must be
// the number, and the number must fit the type.

namespace vask {

std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

// These also take a decimal point and an exponent, as in "1.5" and "2e-3", but neither "nan" nor "inf".
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace vask
