/*
 * Carries out the effect of a consumable item. ApplyItem picks the branch by item number, and the
 * helpers change the hero, the pets, the bosses or the save slot. The ItemUse that comes back
 * tells UseItemPanel::ItemEffect whether to take one item off and whether to save at once. Kept
 * leaves the amount untouched, so the helpers refuse before they grant anything.
 */
#include "menus/items/ItemEffects.h"

#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "hud/HeaderPanel.h"
#include "menus/items/UseItemPanel.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/hero/ExpPotions.h"
#include "model/hero/HeroRules.h"
#include "model/item/ItemRules.h"
#include "model/save/Current.h"
#include "model/save/DailyReset.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"

namespace vask {
namespace {

constexpr const char* kChickSheet = "100";

void Talk(std::string_view key, const auto&... args) {
    Hub().textWindowPanel->ShowText(LocalizationManager::GetCommon(key, args...), true);
}

// Shows the reason and yields Kept in one expression, so that a branch can refuse with a single
// return.
ItemUse Refuse(std::string_view key, const auto&... args) {
    Talk(key, args...);
    return ItemUse::Kept;
}

void Announce(UseItemName item) {
    // The enum's value doubles as the index into the item table, so the two must keep the same
    // order.
    const std::string& name = ResourcesMaster::Get().useItemTable.All.at(static_cast<size_t>(item)).itemName();
    Hub().textWindowPanel->ShowText(LocalizationManager::GetTextString("アイテム使用時", name), false);
}

ItemUse Heal(UseItemName item) {
    HeroStatusManager& hero = *Hero::Instance->heroStatusManager;
    HomePetButtonParent& pets = *Header().homePetButtonParent;
    // These tests are not exclusive: HeelAll passes both this one and the SP refill below, while
    // HeelSP restores only the fixed amount kSpHealed.
    if (item == UseItemName::HeelHP || item == UseItemName::HeelAll) hero.HpInitAndMax();
    if (item == UseItemName::HeelSP) hero.HeelSpInit(ItemPower::kSpHealed);
    if (item == UseItemName::HeelAll) hero.SpInitAndMax();
    if (item == UseItemName::HeelPet) pets.HealPresetPets_AliveOnly();
    if (item == UseItemName::RePet) pets.RevivePresetPets_ToFull();
    Play(SystemSound::Heal);
    return ItemUse::Spent;
}

ItemUse GoHome() {
    // An item can be used while the list is shut, so the panel is closed only if it is open.
    if (Hub().useItemPanel->isOpen()) Hub().useItemPanel->SelfClose();
    Hero::Instance->mapStartNumber = 0;
    Hub().GoToNextMap("Home");
    // The save that begins the journey still has the item in it.
    return ItemUse::Lasting;
}

ItemUse Hasten(SaveSlot& slot) {
    // StartSpeedBonus both tests and starts the bonus. When it returns false the item is kept, and
    // the message names the time left.
    if (!StartSpeedBonus(slot)) return Refuse("ハヤブサ使用中", SpeedBonusWayLeft(slot));
    Announce(UseItemName::MoveUp);
    Play(SystemSound::Warp);
    return ItemUse::Spent;
}

ItemUse HurryBosses(UseItemName item, int seconds) {
    // DecBossTimeEffect plays the sound itself, which is why none is played here.
    UseItemPanel::DecBossTimeEffect(seconds);
    Announce(item);
    return ItemUse::Lasting;
}

// The flag is a reference into the save slot, so setting it changes the slot itself, and Lasting
// has it saved.
ItemUse BoostCapture(UseItemName item, bool& boost) {
    boost = true;
    Announce(item);
    Play(SystemSound::Warp);
    return ItemUse::Lasting;
}

ItemUse GainLevel(Hero& hero) {
    // The curve may have flattened since the level was last worked out, and the old step would then pay for several.
    hero.CalcHeroLevel();
    const HugeExp missing = hero.GetNextLevelExpHuge();
    // Refused before any experience is given, so a hero at the cap loses no item.
    if (hero.IsAtLevelCap() || missing.isZero()) return Refuse("レベルアップアイテム利用不可");
    // Only the gap to the next level is granted: a hero who lacks 30 points gets 30, whatever the
    // whole step costs.
    hero.AddHeroExpHuge(missing);
    return ItemUse::Lasting;
}

ItemUse RenewArena(SaveSlot& slot) {
    RenewArenaLimits(slot);
    // Sent after the limits are renewed, so that a listener already finds the new ones in the
    // slot.
    UseItemPanel::arenaReset.Emit();
    Play(SystemSound::Warp);
    return ItemUse::Lasting;
}

ItemUse RenewAbyss(SaveSlot& slot) {
    RenewMugenEntries(slot);
    Play(SystemSound::Warp);
    return ItemUse::Lasting;
}

ItemUse CashCheque(SaveSlot& slot, int64_t gold) {
    // Only a purse already at the maximum refuses; one gold below it, the cheque is still accepted
    // and spent.
    if (slot.gold() >= ResourcesMaster::GetMaxGold()) return Refuse("小切手利用不可");
    slot.AddGold(gold);
    Play(SystemSound::Purchase);
    return ItemUse::Lasting;
}

ItemUse DrinkPotion(int& killsLeft, std::string_view key) {
    DrinkExpPotion(killsLeft);
    // The counter is a reference that DrinkExpPotion has just changed, so the message shows the
    // count after drinking.
    Talk(key, killsLeft);
    Play(SystemSound::Warp);
    return ItemUse::Lasting;
}

ItemUse WearChickHood() {
    Hero::Instance->heroMoveManager->SetHeroImage(kChickSheet);
    Play(SystemSound::Heal);
    return ItemUse::Lasting;
}

}  // namespace

ItemUse ApplyItem(UseItemName item) {
    using enum UseItemName;
    SaveSlot& slot = CurrentSlot();
    switch (item) {
        case HeelHP:
        case HeelSP:
        case HeelAll:
        case HeelPet:
        case RePet:
            return Heal(item);
        case Home:
            return GoHome();
        case StatusReset:
            // This item has no effect on this path: the player gets a message and keeps it, as
            // with ReHero below.
            return Refuse("ステリセ使用時セリフ");
        case MoveUp:
            return Hasten(slot);
        case BossTime0:
            return HurryBosses(item, ItemPower::kShortBossSkip);
        case BossTime1:
            return HurryBosses(item, ItemPower::kMiddleBossSkip);
        case BossTime2:
            return HurryBosses(item, ItemPower::kLongBossSkip);
        case pet10:
            // The flag is tested before BoostCapture sets it, so a second item is kept while the
            // first is in force.
            return slot.isGetPet10 ? Refuse("効果発動中") : BoostCapture(item, slot.isGetPet10);
        case GetPet:
            return BoostCapture(item, slot.isGettingPet);
        case ReHero:
            return Refuse("復活アイテム使用時セリフ");
        case LevelUp:
            return GainLevel(*Hero::Instance);
        case BossSearch:
            // Only reads the bosses' clocks, yet the item is spent and the slot saved.
            UseItemPanel::ShowBossTimeLimit();
            return ItemUse::Lasting;
        case ArenaReset:
            return RenewArena(slot);
        case AbyssReset:
            return RenewAbyss(slot);
        case Money:
            return CashCheque(slot, ItemPower::kSmallCheque);
        case Money2:
            return CashCheque(slot, ItemPower::kLargeCheque);
        case Exp:
            // Both potions share DrinkPotion but count in separate fields, so drinking one leaves
            // the other's count alone.
            return DrinkPotion(slot.addExpItemLimitB, "初心者EXP薬使用");
        case Exp2:
            return DrinkPotion(slot.addExpItemLimit, "EXP薬使用");
        case Item30:
            return WearChickHood();
        default:
            return ItemUse::Spent;
    }
}

}  // namespace vask
