#pragma once

#include <string>
#include <vector>

#include "base/Result.h"

namespace vask {

/// Shows web pages. The game goes through `System::OpenWebAddress`, which vets the address first.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    virtual Status Open(const std::string& address) = 0;
};

/// The user's own browser. The address is passed as one argument, never through a shell.
class DesktopBrowser final : public WebBrowser {
public:
    Status Open(const std::string& address) override;
};

/// Only notes what would have been opened, for tests and playtests.
class RecordingBrowser final : public WebBrowser {
public:
    Status Open(const std::string& address) override;

    std::vector<std::string> opened;
};

}  // namespace vask
