#pragma once

#include <string>
#include <string_view>

namespace vask {

/// The text in Unicode's normal form KC, in which full-width letters, digits and signs are the plain ones.
std::string NormaliseNfkc(std::string_view text);

}  // namespace vask
