#pragma once

#include <string>

namespace vask {

/// Shows an error in the system's own message box and waits until it is dismissed. It needs neither the engine nor
/// its assets, so it can tell why they failed. Without a desktop it does nothing.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace vask
