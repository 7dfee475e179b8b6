/*
 * Reads the parts of a recipe that JSON may write in more than one form, and brings each to a
 * single form, so that the code which designs sprites need not know the short ones.
 */
#include "cook/sprite/SpriteRecipe.h"

namespace vask {
namespace {

// A plain string fills draw alone and leaves the ramps and the transform empty; anything else is
// read field by field.
LayerRecipe ReadLayer(JsonReader& reader, const Json& json) {
    LayerRecipe layer{.draw = json.string()};
    if (!json.IsString()) ReadJson(reader, json, layer);
    return layer;
}

}  // namespace

void ReadJson(JsonReader& reader, const Json& json, PictureRecipe& picture) {
    // A picture that is read replaces the layers already there instead of adding to them.
    picture.layers.clear();
    if (!json.IsArray()) return picture.layers.push_back(ReadLayer(reader, json));
    for (const Json& item : json.items()) picture.layers.push_back(ReadLayer(reader, item));
}

void ReadJson(JsonReader& reader, const Json& json, PivotRecipe& pivot) {
    if (json.string() == "feet") {
        pivot.kind = PivotRecipe::Kind::Feet;
    } else if (json.string() == "centre") {
        // On anything but the two words or a list, the pivot keeps the value it had.
        pivot.kind = PivotRecipe::Kind::Centre;
    } else if (reader.Expect(json.IsArray(), R"("feet", "centre" or [x, y])")) {
        pivot.kind = PivotRecipe::Kind::Point;
        ReadJson(reader, json, pivot.point);
    }
}

}  // namespace vask
