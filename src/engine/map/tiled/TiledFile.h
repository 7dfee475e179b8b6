#pragma once

#include <string>
#include <vector>

#include "base/Result.h"
#include "base/json/Json.h"
#include "engine/map/shape/Shape.h"

namespace vask {

/// One object of a Tiled map, in map pixels.
struct TiledObject {
    enum class Form { Point, Rectangle, Ellipse, Polygon, Polyline };

    int id = 0;
    std::string name;
    std::string type;  ///< What Tiled calls its class.
    Form form = Form::Point;
    Shape shape;                       ///< Moved and turned to where it lies.
    Vec2 size;                         ///< Of a rectangle or an ellipse, before it is turned.
    float rotation = 0;                ///< Degrees clockwise.
    Json properties = Json::Object();  ///< By name, with JSON texts parsed and references turned into names.

    /// Its point, or the middle of its shape.
    Vec2 Position() const;

    /// How a message names it.
    std::string Label() const;
};

/// What the game uses of a file in Tiled's JSON format.
struct TiledFile {
    Vec2 size;  ///< In map pixels.
    Json properties = Json::Object();
    std::vector<TiledObject> objects;  ///< Those of every layer, in order.

    /// An error names the layer or the object at fault, but not the file.
    static Result<TiledFile> From(const Json& json);
};

}  // namespace vask
