/*
 * Builds the list of held items, uses them, and works on the current map's bosses for the items
 * that concern them. List rows, the confirmation panel and other callers meet in ItemEffect, which
 * has ApplyItem do the work and then settles the amount, the display and the save. The boss
 * methods are static and need no open panel.
 */
#include "menus/items/UseItemPanel.h"

#include <set>

#include "engine/scene/Stage.h"
#include "field/enemy/BossEnemyCreater.h"
#include "hud/HeaderPanel.h"
#include "menus/items/ItemEffects.h"
#include "model/LocalizationManager.h"
#include "model/combat/BossClock.h"
#include "model/item/ItemRules.h"
#include "model/save/Current.h"
#include "model/utility/TimeFormatter.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr int64_t kImminentSeconds = 5;
constexpr std::string_view kNoBossAwaited = "ボス生成時間アイテム失敗";

/// Hidden areas too, which the stage's own search leaves out.
void CollectBossAreas(const SceneObject& object, std::vector<BossEnemyCreater*>& areas) {
    if (BossEnemyCreater* area = object.Get<BossEnemyCreater>()) areas.push_back(area);
    // The search goes on below an object that is itself an area, so nested areas are found too.
    for (const auto& child : object.children()) CollectBossAreas(*child, areas);
}

std::string DescribeWait(int64_t seconds) {
    // A negative wait means that no boss is awaited. From 0 to 5 seconds the text says only that
    // it is imminent, and from 6 on it gives the time.
    if (seconds < 0) return LocalizationManager::GetTextString(kNoBossAwaited);
    if (seconds <= kImminentSeconds) return LocalizationManager::GetTextString("ボス生成数秒前");
    return LocalizationManager::GetTextString("ボス生成時間アイテム使用",
                                              TimeFormatter::ToVerbose(static_cast<float>(seconds)));
}

}  // namespace

void UseItemPanel::PanelInit() {
    Open();
    Header().homeMagicButtonParent->ChangechildButtons(HomeMagicButtonParent::kNone);
    DestroyChildren(*contentParent);
    // Cleared together with the destroyed rows, or ItemListUpdate would go through rows that are
    // gone.
    useItemList.clear();
    for (const int number : ListedItems()) {
        const UseItemSaveData& held = CurrentSlot().useItemDataList[number];
        // Used-up items drop out here, at the next opening, and not while the list is in use.
        if (!held.isGot || held.haveAmount == 0) continue;
        const Ref<UseItemContent> row = Instantiate(itemContentPrefab, *contentParent);
        if (!row) continue;
        row->ContentInit(number);
        useItemList.push_back(row);
    }
    emptyNote->SetActive(useItemList.empty());
    SetNormalizedPos();
}

void UseItemPanel::SelfClose() {
    Panel::SelfClose();
    Header().shortCutPanel->PanelInit();
}

void UseItemPanel::ItemListUpdate() {
    for (const Ref<UseItemContent>& row : useItemList) {
        row->CheckButtonEnable();
        row->CheckShortCutButtonIcon();
    }
}

void UseItemPanel::ItemEffect(int saveNumber) {
    const ItemUse use = ApplyItem(static_cast<UseItemName>(saveNumber));
    if (use == ItemUse::Kept) return;
    // The amount falls after the effect but before the redraw and the save, so that both see the
    // new count.
    CurrentSlot().useItemDataList[saveNumber].DecAmount(1);
    ItemListUpdate();
    Header().shortCutPanel->PanelInit();
    if (use == ItemUse::Lasting) SaveData::Save();
}

void UseItemPanel::DecBossTimeEffect(int decAmount) {
    std::vector<BossEnemyCreater*> areas;
    CollectBossAreas(Stage::Get().scene(), areas);
    std::set<int> species;  // Areas of one species share its clock.
    for (BossEnemyCreater* area : areas) {
        area->ResetBossCreatedAmount();
        // The set hurries each clock once: areas with bosses 4, 4 and 7 and a cut of 60 seconds
        // give one call of 60 for boss 4, not two.
        species.insert(area->GetBossNumber());
    }
    for (const int boss : species) HurryBoss(CurrentSlot().enemySaveDataList[boss], decAmount);
    Play(SystemSound::Warp);
}

void UseItemPanel::ShowBossTimeLimit() {
    std::string lines;
    int number = 0;
    // This search leaves out hidden areas, so the numbering covers only those it finds, unlike
    // DecBossTimeEffect.
    for (const BossEnemyCreater* area : Stage::Get().FindAll<BossEnemyCreater>()) {
        lines += std::to_string(++number) + ". " + DescribeWait(area->GetNextRespawnTime()) + "\n";
    }
    ShowMessage(lines.empty() ? LocalizationManager::GetTextString(kNoBossAwaited) : lines);
}

}  // namespace vask
