#pragma once

#include <string>

#include "base/math/Vec2.h"

namespace vask {

/// A key that edits a text instead of adding to it.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// One thing that the player or the system did. Positions are in logical screen pixels.
struct InputEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        FingerCancel,  ///< The touch ended without the finger being lifted on purpose, so it clicks nothing.
        Wheel,
        Back,
        Text,         ///< `text` was typed, pasted or confirmed in the input method.
        Composition,  ///< `text` is what the input method is working on; empty when it gives up.
        Edit,
        CloseRequest,
        FocusLost,
        Background,
        Foreground,
    };

    Kind kind = Kind::FingerMove;
    int finger = 0;
    Vec2 position;
    float wheel = 0;  ///< Notches; positive is away from the player.
    std::string text;
    EditKey key = EditKey::Enter;
};

}  // namespace vask
