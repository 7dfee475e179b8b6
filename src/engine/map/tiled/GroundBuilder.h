#pragma once

#include <string>
#include <vector>

#include "engine/map/ground/GroundPlan.h"
#include "engine/map/tiled/TiledFile.h"

namespace vask {

/// Gathers a map's ground into the fields of its `Ground`, and the walls that go with it.
class GroundBuilder {
public:
    /// `looks` holds every kind of ground by name.
    GroundBuilder(Json looks, Vec2 mapSize) : looks_(std::move(looks)), mapSize_(mapSize) {}

    bool Knows(std::string_view name) const { return looks_.Find(name) != nullptr; }

    /// Lays a ground over the whole map.
    Status AddLayer(const std::string& name);
    Status Add(TiledObject object);

    void AddShadow(const Rect& box);
    void AddDecal(const Json& sprite, Vec2 position);

    Vec2 mapSize() const { return mapSize_; }
    const std::vector<GroundLayer>& layers() const { return layers_; }

    /// Whether ground that is kept clear shows within `margin` of a point.
    bool IsKeptClear(Vec2 point, float margin) const;

    /// The outlines that nobody may cross: those of the solid ground and the map's edge.
    std::vector<Shape> Walls() const;

    Json BuildComponent() const;

private:
    Json looks_;
    Vec2 mapSize_;
    std::vector<GroundLayer> layers_;
    std::vector<std::string> layerNames_;
    Json::Array shadows_;
    Json::Array decals_;
};

}  // namespace vask
