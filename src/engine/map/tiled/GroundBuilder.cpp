/*
 * Stacks a map's grounds in the order in which they come and hands them on in two forms: JSON for
 * the plan, and outlines that block the way. AddLayer has to lay a base before Add is called, as
 * the bottom layer stays without shapes and so covers the whole plane. A layer and its name sit at
 * the same index of two lists.
 */
#include "engine/map/tiled/GroundBuilder.h"

#include <algorithm>

#include "engine/map/tiled/MapNodes.h"

namespace vask {
namespace {

Json ShapesJson(const std::vector<Shape>& shapes) {
    Json list = Json::Array{};
    for (const Shape& shape : shapes) {
        Json points;
        for (const Vec2 point : shape.points) points.Append(PairJson(point));
        list.Append(Json::Object{{"points", std::move(points)}, {"isClosed", shape.isClosed}, {"width", shape.width}});
    }
    return list;
}

}  // namespace

Status GroundBuilder::AddLayer(const std::string& name) {
    if (!Knows(name)) return Fail("unknown ground \"{}\"", name);
    layerNames_.push_back(name);
    const Status status = FromJson(looks_[name], layers_.emplace_back().look, UnknownFields::Reject);
    return status ? status : Fail("ground \"{}\": {}", name, status.error().message);
}

// Objects of one type in a row share a layer, and a change of type starts another. On a base of
// grass, path, path, water, path makes three more layers, the last of which covers the water.
Status GroundBuilder::Add(TiledObject object) {
    // The first layer is the one beneath everything, which takes no shapes.
    if (layers_.size() < 2 || layerNames_.back() != object.type) {
        if (Status status = AddLayer(object.type); !status) return status;
    }
    auto& [look, region] = layers_.back();

    bool isSmooth = look.isSmooth;
    bool isHole = false;
    // The look's width is for lines, and a default that the property may replace. A closed shape
    // starts without a pen around it.
    object.shape.width = object.shape.isClosed ? 0 : look.width;
    if (Status status = TakeProperty(object.properties, "width", object.shape.width); !status) return status;
    if (Status status = TakeProperty(object.properties, "smooth", isSmooth); !status) return status;
    if (Status status = TakeProperty(object.properties, "hole", isHole); !status) return status;
    if (object.shape.width < 0) return Fail("property \"width\": must not be negative");

    // Boxes and ellipses keep their form even where smoothing is asked for.
    const bool hasFreePoints = object.form == TiledObject::Form::Polygon || object.form == TiledObject::Form::Polyline;
    (isHole ? region.holes : region.shapes)
        .push_back(isSmooth && hasFreePoints ? object.shape.Smoothed() : object.shape);
    return RejectProperties(object.properties);
}

void GroundBuilder::AddShadow(const Rect& box) {
    shadows_.push_back(Json::Array{box.x, box.y, box.w, box.h});
}

void GroundBuilder::AddDecal(const Json& sprite, Vec2 position) {
    decals_.push_back(Json::Object{{"sprite", sprite}, {"position", PairJson(position)}});
}

bool GroundBuilder::IsKeptClear(Vec2 point, float margin) const {
    // From the top down. With a margin of 10, a layer at -12 covers the whole circle around the
    // point and ends the search, while one at -5 may leave part of it to the layers below.
    for (size_t index = layers_.size(); index-- > 0;) {
        const float distance = layers_[index].region.DistanceTo(point);
        if (layers_[index].look.isKeptClear && distance < margin) return true;
        if (distance < -margin) break;  // It hides all that lies beneath.
    }
    return false;
}

std::vector<Shape> GroundBuilder::Walls() const {
    std::vector<Shape> walls = TraceSolidGround(layers_, mapSize_);
    walls.push_back(Shape::Box({0, 0, mapSize_.x, mapSize_.y}));
    return walls;
}

Json GroundBuilder::BuildComponent() const {
    Json plan = Json::Object{{"size", PairJson(mapSize_)}, {"decals", decals_}, {"shadows", shadows_}};
    for (size_t index = 0; index < layers_.size(); ++index) {
        // The look is copied from the JSON it was read from, not written back from the parsed one.
        Json layer = Json::Object{{"look", looks_[layerNames_[index]]}};
        layer.Edit("region").Set("shapes", ShapesJson(layers_[index].region.shapes));
        layer.Edit("region").Set("holes", ShapesJson(layers_[index].region.holes));
        plan.Edit("layers").Append(std::move(layer));
    }
    Json component;
    component.Set("plan", std::move(plan));
    return component;
}

}  // namespace vask
