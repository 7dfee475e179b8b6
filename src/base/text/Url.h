#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Result.h"

namespace vask {

/// The names and values of a form or a query string, in order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Writes every byte but letters, digits and "-._~" as %XX, which is safe both in a query string and in a form.
std::string UrlEscape(std::string_view text);

/// Undoes the escaping of a form or query value, where "+" also stands for a space.
Result<std::string> UrlUnescape(std::string_view text);

/// "name=value&name=value"
std::string EncodeForm(const FormFields& fields);
Result<FormFields> DecodeForm(std::string_view form);

}  // namespace vask
