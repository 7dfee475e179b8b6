/*
 * Shows one skin as for sale, wearable or worn, and handles both buying and wearing. Ownership is
 * kept in the save as a whole, but the worn skin belongs to the current slot. A change redraws the
 * shop's rows and the hero; saving waits until SkinShopPanel closes.
 */
#include "menus/crystal/SkinShopContent.h"

#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "menus/crystal/CrystalCounter.h"
#include "menus/crystal/SkinShopPanel.h"
#include "model/LocalizationManager.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void SkinShopContent::ContentInit() {
    valueText->SetText(std::to_string(value));
    // Skin 3, for instance, looks up "Hero/3#1". Both images get it, as the cover hides the first.
    const Sprite standing = Sprite::Find("Hero/" + std::to_string(skinNum) + "#1");
    skinImage->SetSprite(standing);
    skinImage2->SetSprite(standing);
    ContentUpdate();
}

void SkinShopContent::ContentUpdate() {
    buyBG->SetActive(!isOwned());
    bg->color = isWorn() ? Color{1, 0, 0, 1} : kWhite;
    stateText->SetText(LocalizationManager::GetKakin(isWorn() ? "skin.worn" : "skin.wear"));
}

void SkinShopContent::BuySkin() {
    if (AnnounceSale(BuySkinForCrystals(skinNum, value))) ShowChangeOfSkin();
}

void SkinShopContent::SetSkin() {
    // Pressing a skin that is not owned or is already worn does nothing, not even a sound.
    if (!isOwned() || isWorn()) return;
    CurrentSlot().currentSkinNum = skinNum;
    Play(SystemSound::Step);
    ShowChangeOfSkin();
}

bool SkinShopContent::isOwned() const {
    return SaveData::Instance().skinBoughtList.at(skinNum);
}

bool SkinShopContent::isWorn() const {
    return CurrentSlot().currentSkinNum == skinNum;
}

void SkinShopContent::ShowChangeOfSkin() {
    // The whole list is redrawn, because the skin worn before must lose its red background too.
    object().GetInParents<SkinShopPanel>()->PanelUpdate();
    Hero::Instance->heroMoveManager->SetHeroImage();
}

}  // namespace vask
