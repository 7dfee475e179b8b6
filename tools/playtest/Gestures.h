#pragma once

#include <optional>
#include <string_view>

#include "base/Result.h"
#include "base/math/Vec2.h"

// Where a player would put a finger, judging by what is on the screen.

namespace vask {

struct Swipe {
    Vec2 from;
    Vec2 to;
};

struct ScrollSwipe {
    Swipe swipe;
    float gap = 0;  ///< Pixels between the widget and the middle of its list, before the swipe.
};

/// Starts on a spot of the joystick that nothing covers.
Result<Swipe> SwipeForJoystick(Vec2 tilt);

/// The next drag towards a widget that is out of view; nothing when no list within reach has such a widget.
std::optional<ScrollSwipe> SwipeTowards(std::string_view widget);

}  // namespace vask
