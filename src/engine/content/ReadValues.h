#pragma once

#include "base/json/JsonReader.h"
#include "base/math/Color.h"
#include "base/math/Rect.h"
#include "base/math/Vec2.h"

namespace vask {

/// `[x, y]`, or one number for both.
void ReadJson(JsonReader& reader, const Json& json, Vec2& value);

/// `[x, y, w, h]`.
void ReadJson(JsonReader& reader, const Json& json, Rect& value);

/// Any text that `Theme::FindColor` knows.
void ReadJson(JsonReader& reader, const Json& json, Color& value);

}  // namespace vask
