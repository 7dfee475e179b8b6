/*
 * Turns a map file into one tree of nodes, or into an error that carries the label of the object
 * at fault where there is one. Objects are first told apart by class: grounds go to the ground
 * builder, single things become entries, and rows and scatters wait until all of those are known.
 * Then the scenery is built from the ground and the planted props, and the entries are hung
 * beneath the root or the parents they name.
 */
#include "engine/map/tiled/MapBuilder.h"

#include <algorithm>

#include "engine/map/tiled/MapNodes.h"
#include "engine/render/Screen.h"

namespace vask {
namespace {

using Form = TiledObject::Form;

constexpr std::string_view kWallClass = "wall";
constexpr float kObjectRoom = 64;  ///< Around a scene object's point, kept free of rows and scatters.

Error Blame(const TiledObject& object, const Status& status) {
    return Fail("{}: {}", object.Label(), status.error().message);
}

void SetProperties(Json& node, const Json& properties) {
    for (const Json::Member& property : properties.members()) SetProperty(node, property.key, property.value);
}

/// An object's shape as the value of a field: its size, or its points.
Json ShapeValueOf(const TiledObject& object) {
    if (object.form == Form::Rectangle || object.form == Form::Ellipse) return PairJson(object.size / kPixelsPerUnit);
    return PolygonCollider(object.shape, object.Position()).Take("points");
}

Result<Json> WallNodeOf(const TiledObject& object) {
    if (object.form == Form::Point) return Fail("a wall needs a shape");
    return Json(Json::Object{{"name", kWallClass}, {"Collider", ColliderOf(object)}});
}

/// `shapeField` is the field that gets the object's shape; with none, the shape is a trigger.
Result<Json> PlainNodeOf(const TiledObject& object, const std::string& shapeField) {
    Json node = Json::Object{};
    if (object.form == Form::Point) return node;
    if (shapeField.empty()) {
        node.Set("Collider", ColliderOf(object));
        SetProperty(node, "Collider.isTrigger", true);
    } else {
        SetProperty(node, shapeField, ShapeValueOf(object));
    }
    return node;
}

}  // namespace

// Members are initialised in the order of their declaration, so `file_` has to be declared before
// `ground_`, and `ground_` before `props_`. The size is read from `file_`, since the parameter has
// been moved from.
MapBuilder::MapBuilder(TiledFile file, Json grounds, Json props)
    : file_(std::move(file)), ground_(std::move(grounds), file_.size), props_(std::move(props), ground_) {}

Result<Json> MapBuilder::Build() {
    if (Status status = AddObjects(); !status) return status.error();
    if (Status status = PlantRest(); !status) return status.error();

    Json root = Json::Object{{"name", "Map"}};
    SetProperties(root, file_.properties);
    root.Edit("children").Append(BuildScenery());
    AttachChildren(root, origin(), "");
    // Whatever is left was not reached from the root. This also catches two entries that name each
    // other as parent.
    for (const Entry& entry : entries_) {
        if (entry.isAttached) continue;
        return Blame(*entry.source,
                     Fail("its parent \"{}\" is unknown, or has no place in the map itself", entry.parent));
    }
    return root;
}

Status MapBuilder::AddObjects() {
    // Taking the property out keeps it from being set on the root later. The base goes in before
    // the objects, so that the first of them cannot become the bottom layer.
    const Json base = file_.properties.Take("ground");
    if (!base.IsString()) return Fail("the map needs a \"ground\" property");
    if (Status status = ground_.AddLayer(base.string()); !status) return status;
    for (const TiledObject& object : file_.objects) {
        if (Status status = AddObject(object); !status) return Blame(object, status);
    }
    return {};
}

Status MapBuilder::AddObject(const TiledObject& object) {
    const bool isProp = props_.Knows(object.type);
    if (ground_.Knows(object.type))
        return isProp ? Fail("\"{}\" is both a ground and a prop", object.type) : ground_.Add(object);
    if (!isProp && !object.type.empty() && object.type != kWallClass) return Fail("unknown class \"{}\"", object.type);
    return IsRowOrScatter(object) ? Status() : AddSceneObject(object);
}

Status MapBuilder::AddSceneObject(const TiledObject& object) {
    // The copy loses the properties used here, so that the rest can be set on the node, while the
    // object itself stays whole for PlantOne.
    Json properties = object.properties;
    // The entry points into `file_.objects`, which must not grow or move while entries are in use.
    Entry entry{.position = object.Position(), .source = &object};
    std::string shapeField;
    if (Status status = TakeProperty(properties, "parent", entry.parent); !status) return status;
    if (Status status = TakeProperty(properties, "shape", shapeField); !status) return status;
    if (!shapeField.empty() && (object.form == Form::Point || !object.type.empty())) {
        return Fail("property \"shape\": only for an object that has a shape and no class");
    }
    // Names need to be unique only where a child refers to them. A parent that does not exist is
    // found in Build, once the tree has been put together.
    if (!entry.parent.empty() && std::ranges::count(file_.objects, entry.parent, &TiledObject::name) > 1) {
        return Fail("several objects have the name of its parent, \"{}\"", entry.parent);
    }

    Result<Json> node = object.type.empty()         ? PlainNodeOf(object, shapeField)
                        : object.type == kWallClass ? WallNodeOf(object)
                                                    : props_.PlantOne(object);
    if (!node) return node.error();
    entry.node = std::move(*node);
    if (!object.name.empty()) entry.node.Set("name", object.name);
    // These come after the class and the name, so that a property has the last word.
    SetProperties(entry.node, properties);
    // The room has to be reserved before PlantRest runs, as rows and scatters are to keep out of
    // it.
    if (object.type.empty() && object.form == Form::Point) props_.Reserve(entry.position, kObjectRoom);
    entries_.push_back(std::move(entry));
    return {};
}

/// These come last, since they keep away from all the rest.
Status MapBuilder::PlantRest() {
    for (size_t index = 0; index < ground_.layers().size(); ++index) {
        if (Status status = props_.PlantOnLayer(index); !status) return status;
    }
    for (const TiledObject& object : file_.objects) {
        if (!IsRowOrScatter(object)) continue;
        if (Status status = props_.PlantMany(object); !status) return Blame(object, status);
    }
    return {};
}

// A prop given as a point is planted singly, as an entry that can have a parent. In any other form
// it makes a row or a scatter, which joins the scenery.
bool MapBuilder::IsRowOrScatter(const TiledObject& object) const {
    return object.form != Form::Point && props_.Knows(object.type);
}

Json MapBuilder::BuildScenery() {
    Json scenery = Json::Object{{"name", "Scenery"}};
    scenery.Set("Ground", ground_.BuildComponent());
    const Vec2 size = file_.size / kPixelsPerUnit;
    SetProperty(scenery, "CameraBounds.area", Json::Array{0, 0, size.x, size.y});
    Json& children = scenery.Edit("children");
    for (const Shape& wall : ground_.Walls()) {
        children.Append(Json::Object{{"name", kWallClass}, {"Collider", ChainCollider(wall, origin())}});
    }
    for (auto& [node, foot] : props_.TakePlanted()) {
        // The scenery gets no position of its own, so its children are measured from the map's
        // origin, like those of the root.
        node.Set("position", OffsetJson(foot - origin()));
        children.Append(std::move(node));
    }
    return scenery;
}

void MapBuilder::AttachChildren(Json& node, Vec2 position, const std::string& name) {
    for (Entry& entry : entries_) {
        if (entry.isAttached || entry.parent != name) continue;
        entry.isAttached = true;
        // Positions become relative to the parent: a child at x 300 beneath a parent at 260 is 40
        // away.
        entry.node.Set("position", OffsetJson(entry.position - position));
        // Without this test an unnamed entry would adopt those that have no parent, since they
        // carry the empty name too. The children go in before the node is moved into its own
        // parent.
        if (!entry.source->name.empty()) AttachChildren(entry.node, entry.position, entry.source->name);
        node.Edit("children").Append(std::move(entry.node));
    }
}

}  // namespace vask
