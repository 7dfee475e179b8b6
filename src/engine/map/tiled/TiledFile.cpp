/*
 * Checks a Tiled map and turns its layers into one flat list of objects in map pixels.
 * CollectObjects first gathers pointers to the objects of all layers, nested groups included, and
 * only then are properties and objects read, because a property may refer to an object that comes
 * later in the file. The pointers lead into the JSON given to From, so they are used only during
 * that call. Errors gain the property's name and the object's label on their way out.
 */
#include "engine/map/tiled/TiledFile.h"

#include <algorithm>
#include <cmath>

#include "base/json/JsonReader.h"
#include "engine/render/Screen.h"

namespace vask {
namespace {

constexpr int kMostTiles = 1000;  ///< Along either side of a map.

// The records of the file, under Tiled's own names.

struct PropertyRecord {
    std::string name;
    std::string type;
    Json value;

    FIELDS(name, type, value)
};

struct PointRecord {
    float x = 0;
    float y = 0;

    FIELDS(x, y)
};

struct ObjectRecord {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float rotation = 0;
    bool ellipse = false;
    std::optional<std::vector<PointRecord>> polygon;
    std::optional<std::vector<PointRecord>> polyline;

    FIELDS(x, y, width, height, rotation, ellipse, polygon, polyline)
};

using Sources = std::vector<const Json*>;

Status CollectObjects(const Json& layers, Sources& sources) {
    for (const Json& layer : layers.items()) {
        const std::string& type = layer["type"].string();
        if (type == "group") {
            if (Status status = CollectObjects(layer["layers"], sources); !status) return status;
        } else if (type != "objectgroup" || !layer["objects"].IsArray()) {
            return Fail("layer \"{}\": not an object layer", layer["name"].string());
        }
        // Nothing later adds a layer's offset to its objects, so one would put them in the wrong
        // place. Groups are checked here too, after their inner layers.
        if (layer["offsetx"].number() != 0 || layer["offsety"].number() != 0) {
            return Fail("layer \"{}\": a layer cannot have an offset", layer["name"].string());
        }
        for (const Json& object : layer["objects"].items()) sources.push_back(&object);
    }
    return {};
}

Result<Json> NameOfObject(int64_t id, const Sources& sources) {
    // Tiled writes 0 for a reference that is not set, which becomes a null value instead of an
    // error.
    if (id == 0) return Json();
    const auto found = std::ranges::find(sources, id, [](const Json* source) { return (*source)["id"].integer(); });
    // The result refers to the object by name, so a target without a name is as useless as a
    // missing one.
    if (found == sources.end() || (**found)["name"].string().empty()) return Fail("no named object has the id {}", id);
    return (**found)["name"];
}

Result<Json> ValueOf(const PropertyRecord& property, const Sources& sources) {
    const std::string& text = property.value.string();
    if (property.value.IsNull()) return Fail("no value");
    if (property.type == "object") return NameOfObject(property.value.integer(), sources);
    // Tiled writes a colour's alpha first.
    if (property.type == "color" && text.size() == 9) return Json("#" + text.substr(3) + text.substr(1, 2));
    // A text that opens like an array or object but does not parse is an error; it does not fall
    // back to plain text.
    if (text.starts_with('[') || text.starts_with('{')) return Json::Parse(text);
    return property.value;
}

Status ReadProperties(const Json& owner, const Sources& sources, Json& properties) {
    std::optional<std::vector<PropertyRecord>> records;
    // Tiled may write further keys beside these three, so unknown ones are ignored.
    if (Status status = FromJson(owner["properties"], records, UnknownFields::Ignore); !status) {
        return Fail("properties: {}", status.error().message);
    }
    if (!records) return {};
    for (const PropertyRecord& record : *records) {
        Result<Json> value = ValueOf(record, sources);
        if (!value) return Fail("property \"{}\": {}", record.name, value.error().message);
        properties.Set(record.name, std::move(*value));
    }
    return {};
}

// The order matters: Tiled gives polygons and polylines no width or height, so testing the size
// first would take them for points. An ellipse without a size stays an ellipse and is refused
// later.
TiledObject::Form FormOf(const ObjectRecord& record) {
    using enum TiledObject::Form;
    if (record.polygon) return Polygon;
    if (record.polyline) return Polyline;
    if (record.ellipse) return Ellipse;
    return record.width == 0 && record.height == 0 ? Point : Rectangle;
}

/// The shape about the object's own origin.
Result<Shape> LocalShapeOf(const ObjectRecord& record) {
    using enum TiledObject::Form;
    const TiledObject::Form form = FormOf(record);
    if (form == Point) return Shape{.points = {Vec2{}}};
    if (form == Rectangle || form == Ellipse) {
        const Rect box{0, 0, record.width, record.height};
        // FormOf takes only 0 by 0 for a point, so a rectangle of 32 by 0 arrives here and is
        // refused.
        if (box.IsEmpty()) return Fail("needs a width and a height");
        return form == Ellipse ? Shape::Ellipse(box) : Shape::Box(box);
    }
    Shape shape{.isClosed = form == Polygon};
    for (const PointRecord& point : shape.isClosed ? *record.polygon : *record.polyline)
        shape.points.push_back({point.x, point.y});
    if (shape.points.size() < (shape.isClosed ? 3 : 2)) return Fail("too few points");
    return shape;
}

Status ReadObject(const Json& source, const Sources& sources, TiledObject& object) {
    // The id and name are filled in before anything can fail, because From puts the object's label
    // into the error message.
    object.id = static_cast<int>(source["id"].integer());
    object.name = source["name"].string();
    // Tiled has used both keys for an object's class, so "type" is read when "class" is missing or
    // empty.
    object.type = source[source["class"].string().empty() ? "type" : "class"].string();
    for (const char* key : {"gid", "text", "template"}) {
        if (source.Find(key)) return Fail("Tiled's \"{}\" objects are not supported", key);
    }

    ObjectRecord record;
    if (Status status = FromJson(source, record, UnknownFields::Ignore); !status) return status;
    Result<Shape> shape = LocalShapeOf(record);
    if (!shape) return shape.error();
    object.form = FormOf(record);
    object.size = {record.width, record.height};
    object.rotation = record.rotation;
    object.shape = std::move(*shape);
    // Tiled turns an object about its own origin, not its middle, so each point is turned first
    // and moved afterwards. For an object at (100, 50) turned by 90 degrees, the local corner (32,
    // 0) becomes (0, 32) and ends at (100, 82).
    for (Vec2& point : object.shape.points) point = Vec2{record.x, record.y} + point.Rotated(record.rotation);
    return ReadProperties(source, sources, object.properties);
}

}  // namespace

// For a rectangle or an ellipse, the point halfway round the outline lies opposite the first, so
// their midpoint is the centre at any rotation. In a box of 4 corners these are corners 0 and 2. A
// polygon or polyline gives the middle of its bounding box, which need not lie on the shape.
Vec2 TiledObject::Position() const {
    return form == Form::Ellipse || form == Form::Rectangle
               ? Lerp(shape.points[0], shape.points[shape.points.size() / 2], 0.5f)
               : shape.Bounds().centre();
}

std::string TiledObject::Label() const {
    return name.empty() ? fmt::format("object {}", id) : fmt::format("object {} \"{}\"", id, name);
}

Result<TiledFile> TiledFile::From(const Json& json) {
    TiledFile file;
    const Vec2 tiles(json["width"].integer(), json["height"].integer());
    if (std::min(tiles.x, tiles.y) < 1 || std::max(tiles.x, tiles.y) > kMostTiles) {
        return Fail("\"width\" and \"height\" must be from 1 to {}", kMostTiles);
    }
    // One tile must be exactly one world unit, since the size below and the conversion of offsets
    // both use kPixelsPerUnit.
    if (json["tilewidth"].number() != kPixelsPerUnit || json["tileheight"].number() != kPixelsPerUnit) {
        return Fail("\"tilewidth\" and \"tileheight\" must be {}", kPixelsPerUnit);
    }
    file.size = tiles * kPixelsPerUnit;

    Sources sources;
    if (Status status = CollectObjects(json["layers"], sources); !status) return status.error();
    if (Status status = ReadProperties(json, sources, file.properties); !status) return status.error();
    for (const Json* source : sources) {
        // The object joins the list before it is read, so that its label is at hand on failure. A
        // failure discards the whole file, so no half-read object gets out.
        TiledObject& object = file.objects.emplace_back();
        if (Status status = ReadObject(*source, sources, object); !status) {
            return Fail("{}: {}", object.Label(), status.error().message);
        }
    }
    return file;
}

}  // namespace vask
