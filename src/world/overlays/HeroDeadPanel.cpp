/*
 * Offers a fallen hero a revival or the way home while the field runs on. `PanelInit` decides
 * whether revival is offered at all, and `ShowPrices` which payment is shown. Both paid revivals
 * charge first, then go through `Revive` and save. Each way out passes through `Close`, which also
 * takes back the back-key action that `PanelInit` added.
 */
#include "world/overlays/HeroDeadPanel.h"

#include "base/text/NumberFormat.h"
#include "engine/scene/Stage.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "hud/HeaderPanel.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/combat/Revival.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/panel/AndroidBackKey.h"
#include "world/map/MapMaster.h"

namespace vask {
namespace {

std::string InBrackets(int amount) {
    return "(" + FormatNumber(amount, "N0") + ")";
}

}  // namespace

void HeroDeadPanel::PanelInit() {
    const MapMaster* map = FindFirst<MapMaster>();
    // Owning the material forces one offer even where the map allows none. The flag is spent when
    // the offer is shown, whether or not it is taken. It is static, so it outlives this panel.
    const bool isForced = hasObtained(Material::Revival) && !isUsed266;
    if (isForced) isUsed266 = true;
    // Without a `MapMaster` in the scene only the forced offer can show the set.
    revivalSet->SetActive(isForced || (map && map->isRevival));

    const std::string lostGold = FormatNumber(Hero::Instance->dicGoldAmount, "N0");
    comeBackText->SetText(LocalizationManager::GetCommon("復活アイテム利用時メリット", lostGold, 0));
    // The back key does the same as the button that goes home.
    AndroidBackKey::AddActionList({this, &HeroDeadPanel::DeathBackHome});
    ShowPrices();
    object().Show();
}

void HeroDeadPanel::Revival() {
    CurrentSlot().useItemDataList[kRevivalItem].DecAmount(1);
    Revive();
    Header().shortCutPanel->PanelInit();
    SaveData::Save();
}

void HeroDeadPanel::CrystalRevival() {
    SaveData::Instance().UseCrystal(kRevivalCrystals);
    Revive();
    SaveData::Save();
}

void HeroDeadPanel::DeathBackHome() {
    Hub().GoToNextMap("Home");
    Hero::Instance->DeathHome();
    Close();
    Hub().SomeThingPanelClose(object());
}

void HeroDeadPanel::OnUpdate() {
    // Health may return by other means than this panel. The hero is then revived without payment,
    // and the panel closes.
    if (Hero::Instance->heroStatusManager->bs.hp() > 0) Revive();
}

void HeroDeadPanel::ShowPrices() {
    const int items = CurrentSlot().useItemDataList[kRevivalItem].haveAmount;
    const int crystals = SaveData::Instance().GetTotalCrystalAmount();
    revialItemImage->SetSprite(ResourcesMaster::Get().useItemTable.All[kRevivalItem].ItemSprite());
    valueText->SetText("x 1");
    haveAmountText->SetText(InBrackets(items));
    crystalAmountText->SetText(InBrackets(crystals));
    // One price is chosen from what the player holds, so at most one of the two buttons shows.
    const RevivalPrice price = RevivalPriceFor(items, crystals);
    revialButton->object().SetActive(price == RevivalPrice::Item);
    crystalRevialButton->object().SetActive(price == RevivalPrice::Crystals);
    comeBackBox->SetActive(price != RevivalPrice::None && Hero::Instance->dicGoldAmount > 0);
}

void HeroDeadPanel::Revive() {
    Hero::Instance->HeroRevival();
    Close();
}

void HeroDeadPanel::Close() {
    // Not the top entry, which may be that of a message that came up since.
    AndroidBackKey::DeleteActionList({this, &HeroDeadPanel::DeathBackHome});
    object().Hide();
}

}  // namespace vask
