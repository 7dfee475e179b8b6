/*
 * Runs the allocation screen, where the rows hold the pending points and this panel works out what
 * is left. NokoriPointUpdate has to follow a change to a row or to the allocated points, as it
 * recomputes nokoriPoint, the texts and the rows' buttons. DecideButton allocates what is pending,
 * while FuriwakeCansel drops it.
 */
#include "menus/status/HomeFuriwakePanel.h"

#include "base/text/NumberFormat.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "menus/status/HomeStatusPanel.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/hero/StatPoints.h"
#include "model/save/SaveData.h"
#include "shell/Shell.h"

namespace vask {

void HomeFuriwakePanel::PanelInit() {
    Open();
    heroImage->SetSprite(Hero::Instance->heroMoveManager->GetCurrentSkinImage());
    itemImage->SetSprite(StatusResetPanel::ItemSprite());
    furiwakeBairitu->ContentInit();
    // The row's index is also its stat number. ContentInit clears addPoint, so additions left over
    // from an earlier opening are gone before the recount below.
    for (int i = 0; i < std::ssize(furiwakeStatusSetList); ++i) furiwakeStatusSetList[i]->ContentInit(i);
    NokoriPointUpdate();
}

void HomeFuriwakePanel::SelfClose() {
    Panel::SelfClose();
    Hub().homeStatusPanel->PanelUpdate();
}

void HomeFuriwakePanel::NokoriPointUpdate() {
    // With 100 free points and 30 pending across the rows, 70 are left. This is set before the
    // loop below because each ButtonCheck reads it.
    nokoriPoint = GetNokoriPoint() - GetUsingPoint();
    enablefuriwakePointText->SetText(FormatNumber(nokoriPoint, "N0"));
    pointDisc->SetText(nokoriPoint > 0 ? LocalizationManager::GetCommon("points.cap", ResourcesMaster::GetMaxFuriwake())
                                       : LocalizationManager::GetCommon("points.earn"));
    for (const auto& row : furiwakeStatusSetList) row->ButtonCheck();
}

void HomeFuriwakePanel::DecideButton() {
    // Each row clears its pending points as it allocates them, so the recount does not subtract
    // them a second time.
    for (const auto& row : furiwakeStatusSetList) row->FuriwakeDecide();
    NokoriPointUpdate();
    Hero::Instance->heroStatusManager->CalcCurrentStatus();
    Play(SystemSound::Confirm);
    SaveData::Save();
}

void HomeFuriwakePanel::FuriwakeCansel() {
    for (const auto& row : furiwakeStatusSetList) row->FuriwakeReset();
    NokoriPointUpdate();
    Play(SystemSound::Close);
}

int64_t HomeFuriwakePanel::GetNokoriPoint() {
    return FreeStatPoints(Hero::Instance->level);
}

int64_t HomeFuriwakePanel::GetLevelValue(int level, int awakeningLevel) {
    return LevelStatPoints(level, awakeningLevel);
}

int64_t HomeFuriwakePanel::GetUsingPoint() const {
    int64_t sum = 0;
    for (const auto& row : furiwakeStatusSetList) sum += row->addPoint;
    return sum;
}

}  // namespace vask
