/*
 * Runs a shop of item bundles that opens and hides itself without the Panel base, so it plays its
 * own sound and registers its own back key action. PanelInit fills the rows, BuyItem sells by row
 * position and saves, and SelfClose undoes the opening.
 */
#include "menus/crystal/KakinItemShop.h"

#include "hud/HeaderPanel.h"
#include "model/LocalizationManager.h"
#include "model/save/SaveData.h"
#include "model/shop/CrystalShopRules.h"
#include "shell/Shell.h"
#include "shell/panel/AndroidBackKey.h"

namespace vask {

void KakinItemShop::PanelInit(Callback<> cb) {
    // SelfClose removes this same pair of object and method, so the two must stay alike.
    AndroidBackKey::AddActionList({this, &KakinItemShop::SelfClose});
    Play(SystemSound::Open);
    // Replaces the callback of an earlier opening, which SelfClose does not clear.
    callback = std::move(cb);
    for (const Ref<KakinItemShopContent>& row : kakinItemShopSets) row->ContentInit();
    ButtonEnableCheck();
    object().Show();
}

void KakinItemShop::ButtonEnableCheck() {
    // None is switched off, so that a press can tell the player what is missing.
    for (const Ref<KakinItemShopContent>& row : kakinItemShopSets) {
        if (row->needCrystal <= SaveData::Instance().GetTotalCrystalAmount()) row->button->SetInteractable(true);
    }
}

// buttonNum is a position in kakinItemShopSets, not an item number; at throws when it is out of
// range.
void KakinItemShop::BuyItem(int buttonNum) {
    KakinItemShopContent& row = *kakinItemShopSets.at(buttonNum);
    const CrystalSale sale = BuyItemBundle(row.itemNumber, row.addAmount, row.needCrystal);
    if (sale == CrystalSale::TooFewCrystals) return ShowNotice(LocalizationManager::GetCommon("bundle.tooFewCrystals"));
    if (sale == CrystalSale::NoRoom) return ShowNotice(LocalizationManager::GetCommon("bundle.noRoom"));
    row.TextUpdate();
    ButtonEnableCheck();
    SaveData::Save();
    Play(SystemSound::Till);
}

void KakinItemShop::SelfClose() {
    // PanelInit_SelectShop passes an empty callback, hence the test. The callback runs while the
    // shop is still shown.
    if (callback) callback();
    Header().shortCutPanel->PanelInit();
    object().Hide();
    AndroidBackKey::DeleteActionList({this, &KakinItemShop::SelfClose});
}

}  // namespace vask
