/*
 * Fills the current save slot with values for testing, one group at a time. SetDevData looks a
 * group up by name and runs its setter, after checking that the master data is loaded. The setters
 * walk the master tables and write straight into the slot, without checks of their own, so they
 * rely on that test.
 */
#include "playtest/developer/DevData.h"

#include <algorithm>

#include "model/HugeExp.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

void SetDevData_時短セット() {
    HeroSaveData& hero = CurrentHero();
    hero.storyRank = 7;
    hero.tenseiCount = 10;
    hero.superTenseiCount = 20;
}

void SetDevData_アイテム() {
    for (const UseItemData& item : ResourcesMaster::Get().useItemTable.All) {
        // Adds to what is there, so a second run gives a second one of each.
        CurrentSlot().useItemDataList[item.SaveNumber].AddAmount(1);
    }
}

void SetDevData_敵ペット関係() {
    for (const EnemyCharacter& species : ResourcesMaster::Get().enemyTable.All) {
        if (species.Release <= 0) continue;
        EnemySaveData& record = CurrentSlot().enemySaveDataList[species.SaveNumber];
        record.deathCount = 1;
        record.getCount = ResourcesMaster::MAX_PET_GOSEI;
        record.sengiCount = 0;
        record.AddPetExpHuge(HugeExp(5, 20));
    }
}

void SetDevData_お金() {
    CurrentSlot().AddGold(ResourcesMaster::MAX_MONEY_AMOUNT);
}

void SetDevData_魔法() {
    for (const MagicData& magic : ResourcesMaster::Get().magicTable.All) {
        CurrentSlot().magicDataList[magic.SaveNumber].getBoolInt = 1;
    }
}

void SetDevData_素材() {
    for (const SozaiData& material : ResourcesMaster::Get().sozaiTable.All) {
        if (material.Release != 0) CurrentSozai(Material{material.SaveNumber}).AddAmount(1000);
    }
}

void SetDevData_装備アクセ() {
    for (const SoubiData& piece : ResourcesMaster::Get().soubiTable.All) {
        SoubiSaveData& record = CurrentSlot().soubiDataList[piece.SaveNumber];
        record.getBoolInt = 1;
        // Other pieces are marked as owned and keep the rest of their record.
        if (piece.IsKyoka != 1) continue;
        record.plusAmount = 1100;
        record.goldLevel = 0;
    }
    for (const AccessoryData& accessory : ResourcesMaster::Get().accessoryTable.All) {
        if (accessory.Release <= 0) continue;
        AccessorySaveData& record = CurrentSlot().GetAccessoryData(accessory.SaveNumber);
        // One below the limit leaves a last step to try out: a limit of 10 gives level 9. A limit
        // of 0 or 1 still gives level 1.
        record.level = std::max(1, accessory.PlusLimit - 1);
        record.EnsureInit(accessory.BaseKills);
    }
}

Status SetDevData(std::string_view name) {
    static constexpr std::pair<std::string_view, void (*)()> kSetters[] = {
        {"story", SetDevData_時短セット},     {"items", SetDevData_アイテム},
        {"pets", SetDevData_敵ペット関係},    {"gold", SetDevData_お金},
        {"magic", SetDevData_魔法},           {"materials", SetDevData_素材},
        {"equipment", SetDevData_装備アクセ},
    };
    // Comes before the lookup, so without loaded data even an unknown name gets this message.
    if (!ResourcesMaster::Get().isLoaded) return Fail("test values need a slot in play");
    for (const auto& [each, set] : kSetters) {
        // Names must match exactly, including case.
        if (each != name) continue;
        set();
        return {};
    }
    return Fail("there are no test values called \"{}\"", name);
}

}  // namespace vask
