/*
 * Reads small value types from JSON, passing faults to the reader. Vectors and rectangles go
 * through a float array, and colours are looked up in the Theme.
 */
#include "engine/content/ReadValues.h"

#include "engine/content/Theme.h"

namespace vask {

void ReadJson(JsonReader& reader, const Json& json, Vec2& value) {
    std::array<float, 2> xy{};
    if (json.IsNumber()) {
        xy.fill(static_cast<float>(json.number()));
    } else {
        ReadJson(reader, json, xy);
    }
    // Assigned in every case: 2 gives {2, 2}, and a number that the array read doesn't fill is 0.
    value = {xy[0], xy[1]};
}

void ReadJson(JsonReader& reader, const Json& json, Rect& value) {
    std::array<float, 4> numbers{};
    ReadJson(reader, json, numbers);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadJson(JsonReader& reader, const Json& json, Color& value) {
    // Both faults return before the assignment, so the colour keeps its earlier value.
    if (!reader.Expect(json.IsString(), "a colour")) return;
    const std::optional<Color> color = Theme::Get().FindColor(json.string());
    if (!color) return reader.Fail(fmt::format("unknown colour \"{}\"", json.string()));
    value = *color;
}

}  // namespace vask
