#include "shell/WebAddresses.h"

#include "base/Log.h"
#include "engine/content/Assets.h"
#include "engine/system/System.h"
#include "model/LocalizationManager.h"

namespace vask {
namespace {

constexpr std::string_view kLanguageMark = "{lang}";

bool IsOnTheWeb(const std::string& address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

std::string InTheSelectedLanguage(std::string page) {
    // Replaces the first mark only: "pages/terms.{lang}.html" becomes "pages/terms.ja.html" in
    // Japanese. A path without the mark stays as it is.
    if (const size_t mark = page.find(kLanguageMark); mark != std::string::npos)
        page.replace(mark, kLanguageMark.size(), LocalizationManager::IsJapanese() ? "ja" : "en");
    return page;
}

}  // namespace

bool OpenWebPage(const std::string& address) {
    if (IsOnTheWeb(address)) return System::Get().OpenWebAddress(address);
    const std::string page = InTheSelectedLanguage(address);
    if (!Assets::Get().Has(page)) {
        LogWarning("{}: no such page among the assets", page);
        return false;
    }
    return System::Get().OpenPage(Assets::Get().PathOf(page));
}

}  // namespace vask
