/*
 * Answers each language question from the string tables' current setting, so no copy here can go
 * stale.
 */
#include "model/LocalizationManager.h"

namespace vask {

const std::string& LocalizationManager::GetCurrentLocaleCode() {
    return StringTables::Get().language();
}

bool LocalizationManager::IsJapanese() {
    return GetCurrentLocaleCode() == "ja";
}

bool LocalizationManager::IsEnglish() {
    return GetCurrentLocaleCode() == "en";
}

}  // namespace vask
