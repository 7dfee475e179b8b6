/*
 * Fills saves for three stages of the game. The beginner is made in the save that is handed in,
 * while the other two change the live save through its accessors. At the caps, the slot in play is
 * filled part by part and then copied over all slots, so anything meant for every slot has to be
 * written before that copy.
 */
#include "playtest/gallery/SampleSaves.h"

#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "model/save/FirstInit.h"
#include "playtest/developer/DevData.h"

namespace vask {
namespace {

using Caps = ResourcesMaster;

constexpr int kLongCount = 999'999'999;  // For what has no cap.
constexpr int kExpExponent = 40;

void FillMaterials(SaveSlot& slot) {
    // Twice, because some materials raise the caps of others.
    for (int pass = 0; pass < 2; ++pass) {
        for (int number = 0; number < Caps::Get().sozaiTable.Count(); ++number) {
            SozaiSaveData& material = slot.sozaiDataList[number];
            material.isFirstGot = true;
            // The cap is asked for at each material's turn. In the first pass it may still be too
            // low, because a later material raises it; the second pass asks again with all amounts
            // in place.
            material.haveAmount = Caps::GetSozaiMaxAmount(number);
            material.soukoAmount = Caps::SOUKO_MAX_AMOUNT;
        }
    }
}

void FillBelongings(SaveSlot& slot) {
    const ResourcesMaster& tables = Caps::Get();
    slot._gold = Caps::GetMaxGold();
    slot._arenaCoin = Caps::GetMaxArenaCoin();
    for (int number = 0; number < tables.soubiTable.Count(); ++number) {
        // Replaces the whole piece, so fields not named here go back to their defaults. The
        // accessories and spells below keep their other fields.
        slot.soubiDataList[number] = {
            .getBoolInt = 1, .plusAmount = Caps::GetSoubiPlusMaxAmount(), .goldLevel = Caps::SOUBI_GOLD_LEVEL};
    }
    for (int number = 0; number < tables.accessoryTable.Count(); ++number) slot.GetAccessoryData(number).level = 1;
    for (int number = 0; number < tables.magicTable.Count(); ++number) slot.magicDataList[number].getBoolInt = 1;
    for (int number = 0; number < tables.useItemTable.Count(); ++number) {
        slot.useItemDataList[number] = {.isGot = true, .haveAmount = Caps::USE_ITEM_MAX_AMOUNT};
    }
}

void FillPets(SaveSlot& slot) {
    for (int number = 0; number < Caps::Get().enemyTable.Count(); ++number) {
        if (Caps::Get().enemyTable.All[number].ImagePass.empty()) continue;  // A row that no species uses.
        EnemySaveData& pet = slot.enemySaveDataList[number];
        // This assignment resets the seed rates too, so they are filled after it.
        pet = {.deathCount = kLongCount,
               .getCount = Caps::MAX_PET_GOSEI,
               .sengiCount = Caps::GetSengiMaxAmount(),
               .petExpM = 1,
               .petExpE = kExpExponent};
        pet.seedRateList.fill(Caps::GetPetMaxSeed());
    }
}

void FillHero(HeroSaveData& hero) {
    hero.tenseiCount = Caps::GetTenseiMaxAmount();
    hero.superTenseiCount = Caps::GetSuperTenseiMaxAmount();
    // Ranks count from 0, so the highest is the last index: nine names would give rank 8.
    hero.storyRank = static_cast<int>(Caps::RANK_NAME_LIST.size()) - 1;
    hero.slotDisplayLevel = Caps::GetMaxHeroLevel();
    hero.expFormatVersion = 1;
    hero.totalExpM = 1;
    hero.totalExpE = kExpExponent;
    hero.statusPointList.fill(static_cast<int>(Caps::GetMaxFuriwake()));
    hero.accessoryUnlockList.fill(true);
    hero.magicUnlockList.fill(true);
    hero.isPortalEnable = true;
}

void FillRecords(Kiroku& records) {
    // 9,999 hours of 3,600 seconds, or 35,996,400.
    records.totalPlayTime = 9'999 * 3'600.f;
    records.totalGold = records.maxDamage = records.maxMagicDamage = Caps::MAX_MONEY_KIROKU_AMOUNT;
    records.totalSozai = records.totalArenaCoin = records.totalMonsterCount = records.totalAtkCount = kLongCount;
}

}  // namespace

void MakeBeginner(SaveData& save) {
    save.isKiyakuBool = true;
    save.userId = "0mw0mw0mw0mw";
    save.skinBoughtList[0] = true;

    SaveSlot& slot = save.slotInPlay();
    // Comes before the name and flags, so that nothing it writes to the slot can replace them.
    PrepareSlot(slot);
    slot.userName = "Ylva";
    slot.isLogin = true;
    slot.isPrologueFinished = true;
    slot.heroSaveData.attributeNum = 0;
}

void RaiseLiveSaveToMidGame() {
    constexpr int kMidRank = 3;
    constexpr int kMidExpExponent = 6;
    constexpr int64_t kMidGold = 250'000;

    HeroSaveData& hero = CurrentHero();
    hero.storyRank = kMidRank;
    hero.expFormatVersion = 1;
    hero.totalExpM = 1;
    hero.totalExpE = kMidExpExponent;
    // Adds to the gold already there, whereas rank and experience above are overwritten. A second
    // call would add the amount again.
    CurrentSlot().AddGold(kMidGold);
    SetDevData_アイテム();
    SetDevData_魔法();
    SetDevData_素材();
}

void RaiseLiveSaveToCaps() {
    SaveSlot& slot = CurrentSlot();
    slot.userName = "ヴァスクホルムの";
    FillMaterials(slot);
    FillHero(slot.heroSaveData);
    FillBelongings(slot);
    FillPets(slot);
    FillRecords(slot.kiroku);

    SaveData& save = SaveData::Instance();
    save._crystal = save._freeCrystal = 999'999;
    save.skinBoughtList.fill(true);
    // The array's fill takes its value by reference, and the slot is itself part of the live save.
    // The copy gives it a source that does not change while the slots are written.
    save.saveSlots.fill(SaveSlot(slot));
}

}  // namespace vask
