#pragma once

#include <string>
#include <vector>

#include "engine/map/tiled/GroundBuilder.h"
#include "engine/map/tiled/PropPlanter.h"

namespace vask {

/// Turns what a Tiled file holds into an object tree. It builds one map, once.
class MapBuilder {
public:
    /// `grounds` and `props` hold the kinds of each by name.
    MapBuilder(TiledFile file, Json grounds, Json props);

    Result<Json> Build();

private:
    /// A scene object that waits for its place in the tree.
    struct Entry {
        Json node;
        Vec2 position;  ///< In map pixels.
        const TiledObject* source = nullptr;
        std::string parent;
        bool isAttached = false;
    };

    Status AddObjects();
    Status AddObject(const TiledObject& object);
    Status AddSceneObject(const TiledObject& object);
    Status PlantRest();
    bool IsRowOrScatter(const TiledObject& object) const;
    Json BuildScenery();
    void AttachChildren(Json& node, Vec2 position, const std::string& name);

    /// Where the world's origin is on the map.
    Vec2 origin() const { return {0, file_.size.y}; }

    TiledFile file_;
    GroundBuilder ground_;
    PropPlanter props_;
    std::vector<Entry> entries_;
};

}  // namespace vask
