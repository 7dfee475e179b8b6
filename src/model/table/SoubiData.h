#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Fields.h"
#include "model/table/DisplayCache.h"
#include "model/table/MasterTableBase.h"

namespace vask {

/// What equipment adds to the seven stats, in `StatusType` order, and then to movement.
using SoubiStatusList = std::array<int, 8>;

/// One material of an upgrade.
struct KyokaSozai {
    int number = -1;  ///< -1 for none.
    int amount = 0;
};

/// One piece of equipment, with the rules of its upgrades.
struct SoubiData {
    int SaveNumber = 0;
    int Syurui = 0;  ///< Which of the six places it is worn in; 0 is the weapon.
    int Sort = 0;
    int SetKouka = 0;  ///< The set it belongs to; -1 for none.
    int Release = 0;   ///< The story rank from which shops may sell it; 0 or less: not in the game.
    std::string Name;
    std::string Name_en;
    std::string ImagePass;
    int AtkCount = 0;  ///< Hits per attack of a weapon.
    int AddHani = 0;   ///< Added attack range.
    int AddVit = 0;
    int AddSpd = 0;
    int AddAtk = 0;
    int AddInt = 0;
    int AddDef = 0;
    int AddMagicDef = 0;
    int AddLuck = 0;
    int AddMov = 0;
    int ALL = 0;      ///< Factor of the gold upgrade's price.
    int IsKyoka = 0;  ///< 1: can be upgraded.
    int Sozai0 = 0;   ///< The materials of an upgrade; -1 for none.
    int Sozai1 = 0;
    int Sozai2 = 0;
    int Sozai3 = 0;
    int Sozai4 = 0;
    int SozaiAmount0 = 0;
    int SozaiAmount1 = 0;
    int SozaiAmount2 = 0;
    int SozaiAmount3 = 0;
    int SozaiAmount4 = 0;
    int CrystalSozai = 0;  ///< Crystals that pay for an upgrade instead.
    int BuyBool = 0;       ///< 1: sold in a shop.
    int64_t Value = 0;     ///< Price in gold.

    FIELDS(SaveNumber, Syurui, Sort, SetKouka, Release, Name, Name_en, ImagePass, AtkCount, AddHani, AddVit, AddSpd,
           AddAtk, AddInt, AddDef, AddMagicDef, AddLuck, AddMov, ALL, IsKyoka, Sozai0, Sozai1, Sozai2, Sozai3, Sozai4,
           SozaiAmount0, SozaiAmount1, SozaiAmount2, SozaiAmount3, SozaiAmount4, CrystalSozai, BuyBool, Value)

    const std::string& soubiName() const { return name_.Get(Name, Name_en); }
    void SetLocalize() const { name_.Choose(Name, Name_en); }
    Sprite SoubiSprite() const { return sprite_.Get("SoubiImage/", ImagePass); }

    /// The bonuses at the upgrade and gold levels that equipment `saveNum` has in the current slot.
    SoubiStatusList GetStatusList(int saveNum) const;
    /// The bonuses one upgrade later, leaving the gold level out.
    SoubiStatusList GetStatusListPlusOne(int saveNum) const;
    SoubiStatusList GetStatusListAt(int64_t plusAmount, int goldLevel) const;

    int64_t GetGoldKyokaCost(int nowGoldLevel) const;
    std::array<KyokaSozai, 5> GetKyokaSozaiList() const;
    /// Takes the materials of one upgrade from the current slot.
    void UseKyokaSozai() const;
    bool IsFreeLevelUpSoubi() const { return SozaiAmount0 == 0; }

private:
    LocalizedCache name_;
    SpriteCache sprite_;
};

/// All equipment.
struct SoubiTable : MasterTableBase<SoubiData> {
    static constexpr std::string_view FilePath = "Table/vaskholm - soubi_data";

    Status Load() { return MasterTableBase::Load(FilePath); }
};

}  // namespace vask
