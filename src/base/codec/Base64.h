#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"

namespace vask {

/// The standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view bytes);

/// Takes only what `EncodeBase64` writes: no white space, no missing padding, no stray bits.
Result<std::string> DecodeBase64(std::string_view text);

}  // namespace vask
