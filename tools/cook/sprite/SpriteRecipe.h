#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/json/JsonReader.h"

namespace vask {

/// One drawing in a picture. In JSON it may be just the drawing's name.
struct LayerRecipe {
    std::string draw;  ///< From the folder of the sprites.json, without ".svg".
    std::string A;     ///< Ramps for this layer alone; where empty, the sprite's hold.
    std::string B;
    std::string C;
    std::string transform;

    FIELDS(draw, A, B, C, transform)
};

/// Drawings from the back to the front. In JSON one layer needs no list.
struct PictureRecipe {
    std::vector<LayerRecipe> layers;
};

/// In JSON "feet", "centre" or a point of the canvas.
struct PivotRecipe {
    enum class Kind { Feet, Centre, Point };

    Kind kind = Kind::Feet;
    std::array<float, 2> point = {};
};

/// An entry of a sprites.json, as docs/art.md describes it.
struct SpriteRecipe {
    PictureRecipe draw;
    std::vector<PictureRecipe> frames;
    bool walk = false;
    int tween = 1;
    std::string A;
    std::string B;
    std::string C;
    std::optional<int> size;
    std::array<float, 2> canvas = {128, 128};
    float stroke = 3.2f;
    std::optional<bool> rim;
    bool opaque = false;
    bool png = false;  ///< Also written as a PNG, for what reads it outside the game: the desktop's icon.
    PivotRecipe pivot;
    std::array<int, 4> border = {};
    Json also;  ///< Further paths, each with the fields in which it differs.

    FIELDS(draw, frames, walk, tween, A, B, C, size, canvas, stroke, rim, opaque, png, pivot, border, also)
};

void ReadJson(JsonReader& reader, const Json& json, PictureRecipe& picture);
void ReadJson(JsonReader& reader, const Json& json, PivotRecipe& pivot);

}  // namespace vask
