/*
 * Sets the level of a prison climb before travelling, for the spawn updaters to read on the next
 * floor. The gate starts it at the first level and the stairs raise it.
 */
#include "world/depths/PrisonExits.h"

#include "model/LocalizationManager.h"
#include "model/dungeon/PrisonTower.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "world/depths/SpawnUpdaters.h"

namespace vask {

void SceneChangeZone_ArenaUra::OnHeroEnter() {
    const int held = count(Material::DarkCoin);
    if (held < needAmount) return ShowMessage(LocalizationManager::GetCommon("ダークコイン足りない", needAmount, held));
    Confirm(LocalizationManager::GetCommon("ダークコイン消費確認", needAmount, held), [this] {
        // Paid only inside the confirmation, so declining costs nothing.
        CurrentSozai(Material::DarkCoin).DecAmount(needAmount);
        UraLevelUpdater::CURRENT_ENEMY_LEVEL = kFirstPrisonLevel;
        Travel();
    });
}

void SceneChangeZone_Ura::OnHeroEnter() {
    const int level = UraLevelUpdater::CURRENT_ENEMY_LEVEL;
    // Records the level being left, before the next one replaces it.
    CurrentSlot().prizonMaxLevel = level;
    UraLevelUpdater::CURRENT_ENEMY_LEVEL = NextPrisonLevel(level, count(Material::PrisonLevelStep));
    Travel();
}

}  // namespace vask
