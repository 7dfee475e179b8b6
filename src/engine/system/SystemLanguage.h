#pragma once

#include <string>
#include <string_view>

namespace vask {

/// The numbers go to the server with the profile, so they must not change.
enum class SystemLanguage { English = 10, Japanese = 22, Unknown = 42 };

/// The user's language as a code such as "ja"; empty when the system names none.
std::string DetectLanguageCode();

SystemLanguage LanguageOfCode(std::string_view code);

}  // namespace vask
