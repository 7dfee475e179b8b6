/*
 * Takes a language code from the locale variables and maps codes to the enum.
 */
#include "engine/system/SystemLanguage.h"

#include <cstdlib>

namespace vask {

std::string DetectLanguageCode() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a value decides, even if it is "C" and gives no language.
        if (!value || !*value) continue;
        const std::string_view locale = value;
        // Both "ja_JP.UTF-8" and "ja:en" give "ja"; without a separator the whole value is taken.
        const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
        return code == "C" || code == "POSIX" ? "" : std::string(code);
    }
    return "";
}

SystemLanguage LanguageOfCode(std::string_view code) {
    if (code == "ja") return SystemLanguage::Japanese;
    if (code == "en") return SystemLanguage::English;
    return SystemLanguage::Unknown;
}

}  // namespace vask
