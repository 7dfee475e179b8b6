/*
 * Turns a scene name into an object tree and swaps it in when a request is waiting. MapFile and
 * TreeFile are the one place where names become paths, and every lookup goes through them. Build
 * prefers the map when both files exist, and from ExpandTree on the two formats share one path.
 */
#include "engine/Scenes.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/TreeExpansion.h"
#include "engine/map/TiledMap.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"

namespace vask {
namespace {

std::string MapFile(std::string_view name) {
    return fmt::format("maps/{}.tmj", name);
}

std::string TreeFile(std::string_view name) {
    return fmt::format("scenes/{}.json", name);
}

}  // namespace

std::vector<std::string> Scenes::Names() const {
    std::vector<std::string> names;
    for (const std::string_view folder : {"maps", "scenes"}) {
        for (const std::string& file : Assets::Get().List(folder)) {
            // For "maps/Town.tmj" the folder has 4 characters and the dot is at 9, so this takes 4
            // characters from 5: "Town".
            const std::string name = file.substr(folder.size() + 1, file.rfind('.') - folder.size() - 1);
            // Rebuilding the path drops files with another extension, which Build could not find.
            if (file == MapFile(name) || file == TreeFile(name)) names.push_back(name);
        }
    }
    std::ranges::sort(names);
    return names;
}

bool Scenes::Has(std::string_view name) const {
    return Assets::Get().Has(MapFile(name)) || Assets::Get().Has(TreeFile(name));
}

Result<std::unique_ptr<SceneObject>> Scenes::Build(std::string_view name) const {
    if (!Has(name)) return Fail("there is no scene \"{}\"", name);
    const bool isMap = Assets::Get().Has(MapFile(name));
    const std::string file = isMap ? MapFile(name) : TreeFile(name);

    Result<Json> tree = isMap ? ReadTiledMap(file) : Assets::Get().ReadJson(file);
    if (tree) tree = ExpandTree(*tree, file);
    if (!tree) return tree.error();
    // Set after expansion, so the root carries the requested name whatever the file says.
    tree->Set("name", name);
    return BuildObjects(*tree);
}

bool Scenes::SwapIfRequested() {
    if (!requested_) return false;
    // The request is cleared before building, so a broken scene is logged once and not retried
    // each frame.
    Result<std::unique_ptr<SceneObject>> scene = Build(*std::exchange(requested_, std::nullopt));
    if (!scene) {
        LogError("{}", scene.error().message);
        return false;
    }
    Stage::Get().SwapScene(std::move(*scene));

    // Kept objects still stand where they stood in the old scene. They must touch nothing in the new one before its
    // components have started and put them in place.
    Clock::Get().SkipFixedSteps();
    return true;
}

}  // namespace vask
