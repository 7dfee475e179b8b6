/*
 * Travels at once when there is no condition, and otherwise only if PassesCheck agrees. The check
 * reads needNum as a rank or as a material number, depending on needSyurui.
 */
#include "world/exits/SceneChangeZone.h"

#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "world/travel/Travel.h"

namespace vask {

void SceneChangeZone::OnHeroEnter() {
    if (needNum < 0 || PassesCheck()) Travel();
}

bool SceneChangeZone::PassesCheck() const {
    if (needSyurui == NeedSyurui::ランク) return PassesRankCheck(needNum);

    const SozaiData* material = ResourcesMaster::Get().sozaiTable.Find(needNum);
    if (!material) {
        LogError("{}: there is no material {}", object().Path(), needNum);
        // An unknown material keeps the exit shut.
        return false;
    }
    // One piece is enough, and it stays with the hero.
    if (count(Material{needNum}) > 0) return true;
    ShowMessage(LocalizationManager::GetCommon("素材入場制限メッセージ", material->sozaiName()));
    return false;
}

}  // namespace vask
