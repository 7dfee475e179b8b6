#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "base/Service.h"
#include "engine/system/SystemLanguage.h"

namespace vask {

class WebBrowser;

/// What the game asks of the machine around it.
class System : public Service<System> {
public:
    /// The browser must outlive this. Without one, no page opens.
    System(std::string languageCode, WebBrowser* browser) : languageCode_(std::move(languageCode)), browser_(browser) {}

    const std::string& languageCode() const { return languageCode_; }
    SystemLanguage language() const { return LanguageOfCode(languageCode_); }

    /// Shows an http or https address in the browser. Anything else could start a program, and is refused with a
    /// warning. Returns whether the page was opened.
    bool OpenWebAddress(const std::string& address);

    /// Shows a page that comes with the game, an HTML file on this machine, in the browser. Anything but an existing
    /// file of that kind is refused with a warning. Returns whether the page was opened.
    bool OpenPage(const std::filesystem::path& file);

private:
    std::string languageCode_;
    WebBrowser* browser_;
};

}  // namespace vask
