#pragma once

#include <string>
#include <vector>

#include "base/Fields.h"
#include "model/table/DisplayCache.h"
#include "model/table/MasterTableBase.h"

namespace vask {

/// One material: a drop, a lasting bonus or a key item.
struct SozaiData {
    int SaveNumber = 0;
    int Release = 0;  ///< 0: not in the game.
    int Sort = 0;
    int Category = 0;       ///< Decides how many can be held, and where it is listed.
    int IsEndTreasure = 0;  ///< 1: a treasure of the end dungeon.
    std::string ImagePass;
    std::string Memo;
    std::string Name;
    std::string Name_en;
    std::string Disc;
    std::string Disc_en;
    int SellValue = 0;       ///< Gold for each one sold.
    int KakinValue = 0;      ///< Price in crystals.
    int ArenaCoinValue = 0;  ///< Price in arena coins; 0: not sold there.

    FIELDS(SaveNumber, Release, Sort, Category, IsEndTreasure, ImagePass, Memo, Name, Name_en, Disc, Disc_en, SellValue,
           KakinValue, ArenaCoinValue)

    const std::string& sozaiName() const { return name_.Get(Name, Name_en); }
    const std::string& sozaiDisc() const { return disc_.Get(Disc, Disc_en); }
    void SetLocalize() const {
        name_.Choose(Name, Name_en);
        disc_.Choose(Disc, Disc_en);
    }
    Sprite SozaiSprite() const { return sprite_.Get("Sozai/", ImagePass); }

private:
    LocalizedCache name_;
    LocalizedCache disc_;
    SpriteCache sprite_;
};

/// All materials.
struct SozaiTable : MasterTableBase<SozaiData> {
    static constexpr std::string_view FilePath = "Table/vaskholm - sozai_data";

    Status Load() { return MasterTableBase::Load(FilePath); }

    /// The numbers of the materials that the arena shop may stock, in table order.
    std::vector<int> GetArenaShopSozai() const;
};

}  // namespace vask
