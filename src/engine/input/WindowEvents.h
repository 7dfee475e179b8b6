#pragma once

#include <optional>

#include "base/math/Rect.h"

namespace vask {

/// Turns what happens to the window into posted `Input` events. The mouse is a finger and Escape the back key.
class WindowEvents {
public:
    /// Call it once a frame, and only while the `Display` has a window.
    void Pump();

private:
    void FollowTextEntry();

    std::optional<Rect> textEntryArea_;
};

}  // namespace vask
