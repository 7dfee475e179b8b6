/*
 * Reads a map's JSON, checks it into a `TiledFile` and has `MapBuilder` join it with the shared
 * grounds and props into one object tree. The first step to fail ends the work.
 */
#include "engine/map/TiledMap.h"

#include "engine/content/Assets.h"
#include "engine/map/tiled/MapBuilder.h"

namespace vask {
namespace {

constexpr std::string_view kGroundsFile = "maps/grounds.json";
constexpr std::string_view kPropsFile = "maps/props.json";

Result<Json> BuildMap(const Json& json) {
    Result<TiledFile> file = TiledFile::From(json);
    if (!file) return file.error();
    Result<Json> grounds = Assets::Get().ReadJson(kGroundsFile);
    if (!grounds) return grounds;
    Result<Json> props = Assets::Get().ReadJson(kPropsFile);
    if (!props) return props;
    return MapBuilder(std::move(*file), std::move(*grounds), std::move(*props)).Build();
}

}  // namespace

Result<Json> ReadTiledMap(std::string_view path) {
    Result<Json> json = Assets::Get().ReadJson(path);
    if (!json) return json;
    Result<Json> tree = BuildMap(*json);
    // Puts the map's path before the message, even where reading the grounds or props failed.
    if (!tree) return Fail("{}: {}", path, tree.error().message);
    return tree;
}

}  // namespace vask
