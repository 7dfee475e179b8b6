#pragma once

#include <functional>

namespace vask {

/// Runs `body` in a forked copy of the test process, and reports here each expectation that failed there and a skip
/// that it asked for. A test can so kill, limit or remount without harm to the rest; call it last, since a skip can
/// only end the test after it. The copy ends when `body` returns, and runs no destructor.
void RunInChild(const std::function<void()>& body);

}  // namespace vask
