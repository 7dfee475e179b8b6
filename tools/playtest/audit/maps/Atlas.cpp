/*
 * Builds each named scene that has a map file, except the one named in kDevelopersMap, and
 * collects the results by name for the other map checks. A failed build becomes a finding and the
 * loop goes on.
 */
#include "playtest/audit/maps/Atlas.h"

#include "engine/Scenes.h"
#include "engine/content/Assets.h"
#include "playtest/audit/Findings.h"

namespace vask {

Atlas BuildAtlas(Findings& findings) {
    constexpr std::string_view kDevelopersMap = "Dubug";
    Atlas atlas;
    for (const std::string& name : Scenes::Get().Names()) {
        // Scenes without a .tmj file are skipped silently, since not every scene is a map.
        if (name == kDevelopersMap || !Assets::Get().Has("maps/" + name + ".tmj")) continue;
        if (Result<std::unique_ptr<SceneObject>> map = Scenes::Get().Build(name)) {
            atlas[name] = std::move(*map);
        } else {
            findings.Add(name, "{}", map.error().message);
        }
    }
    return atlas;
}

}  // namespace vask
