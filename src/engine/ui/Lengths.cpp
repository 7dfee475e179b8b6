/*
 * Shrinks rectangles by insets and reads lengths and insets from JSON.
 */
#include "engine/ui/Lengths.h"

#include <algorithm>

#include "base/json/JsonReader.h"

namespace vask {

Rect Insets::Shrink(const Rect& rect, Vec2 scale) const {
    return {rect.x + left * scale.x, rect.y + top * scale.y, std::max(0.f, rect.w - horizontal() * scale.x),
            std::max(0.f, rect.h - vertical() * scale.y)};
}

void ReadJson(JsonReader& reader, const Json& json, Length& length) {
    if (json.IsNumber()) {
        length = static_cast<float>(json.number());
    } else {
        // The names must stay in the order of `Length::Kind`, as the index is cast straight to it.
        length = static_cast<Length::Kind>(ReadEnumIndex(reader, json, Names("auto", "fit", "fill")));
    }
}

void ReadJson(JsonReader& reader, const Json& json, Insets& insets) {
    std::vector<float> sides{static_cast<float>(json.number())};
    if (!json.IsNumber()) ReadJson(reader, json, sides);
    const size_t count = sides.size();
    if (reader.failed() || !reader.Expect(count == 1 || count == 2 || count == 4, "one, two or four numbers")) return;
    // The indices wrap round, so [8, 4] gives 8 left and right, and 4 top and bottom. The check
    // above must come first: it rules out a remainder by zero and leaves `insets` untouched on
    // failure.
    insets = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

}  // namespace vask
