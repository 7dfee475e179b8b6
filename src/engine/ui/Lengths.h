#pragma once

#include "base/math/Rect.h"

namespace vask {

class Json;
class JsonReader;

/// The width or height of a box. In a layout: a number of pixels, "fit", "fill" or "auto".
struct Length {
    enum class Kind {
        Auto,  ///< `Fit` or `Fill`, as the anchor or the parent's row or column has it.
        Fit,   ///< As much as its content needs.
        Fill,  ///< As much as the parent has left.
        Fixed,
    };

    Length() = default;
    Length(Kind how) : kind(how) {}
    Length(float size) : kind(Kind::Fixed), pixels(size) {}

    Kind kind = Kind::Auto;
    float pixels = 0;
};

/// Room along the four edges of a rectangle. In a layout: one number, [x, y] or [left, top, right, bottom].
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }

    /// What is left of `rect` inside them.
    Rect Shrink(const Rect& rect, Vec2 scale = {1, 1}) const;
};

void ReadJson(JsonReader& reader, const Json& json, Length& length);
void ReadJson(JsonReader& reader, const Json& json, Insets& insets);

}  // namespace vask
