/*
 * Runs the seed screen for one species: the rows do the feeding, and the panel handles what
 * concerns them all, such as the paid reset. The rows reach the pet through pet(), so petNum is
 * set before they are filled. Both a reset and closing the panel write the save.
 */
#include "menus/book/SeedPanel.h"

#include <algorithm>

#include "menus/book/ZukanDiscPanel.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/pet/MonsterBook.h"
#include "model/pet/PetGrowth.h"
#include "model/save/SaveData.h"
#include "shell/Shell.h"

namespace vask {

void SeedPanel::PanelInit(int species) {
    petNum = species;
    Open();
    characterImage->SetSprite(ResourcesMaster::Get().enemyTable.All.at(petNum).PetIconSprite());
    limitText->SetText(LocalizationManager::GetCommon("seeds.limit", ResourcesMaster::GetPetMaxSeed()));
    // Has to precede the rows, whose button texts are worked out from its bairitu.
    bairituButton->BairituInit();
    for (const auto& row : seedContents) row->ContentInit();
    ResetButtonCheck();
}

void SeedPanel::SelfClose() {
    Panel::SelfClose();
    SaveData::Save();
    // The species page computes its stats again, as feeding or a reset may have changed them.
    SpeciesPage().UpdateStatusList();
}

bool SeedPanel::IsUsed() const {
    return std::ranges::any_of(seedContents, [](const auto& row) { return row->IsUsedPowder(); });
}

void SeedPanel::ResetPowder() {
    int refunded = 0;
    for (const auto& row : seedContents) refunded += row->ResetPowder();
    // Seeds that the player cannot carry stay on the pet, and a reset that gives nothing back costs nothing.
    if (refunded == 0) return ShowNotice(LocalizationManager::GetCommon("seeds.noRoom"));
    // One price covers all the rows, however many seeds came back.
    SaveData::Instance().UseCrystal(kSeedResetCrystals);
    Play(SystemSound::Purchase);
    SaveData::Save();
    ContentsUpdate();
    ResetButtonCheck();
}

void SeedPanel::ResetButtonCheck() {
    // Checked after each feeding and each reset, since these change the bonuses or the crystals it
    // depends on.
    resetButton->SetActive(SaveData::Instance().GetTotalCrystalAmount() >= kSeedResetCrystals && IsUsed());
}

void SeedPanel::ContentsUpdate() {
    for (const auto& row : seedContents) row->ContentUpdate();
}

EnemySaveData& SeedPanel::pet() const {
    return CurrentPet(petNum);
}

}  // namespace vask
