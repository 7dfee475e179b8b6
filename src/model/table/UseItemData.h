#pragma once

#include <cstdint>
#include <string>

#include "base/Fields.h"
#include "model/table/DisplayCache.h"
#include "model/table/MasterTableBase.h"

namespace vask {

/// One consumable item.
struct UseItemData {
    int SaveNumber = 0;
    int Release = 0;  ///< 0: not offered.
    int Sort = 0;
    int Rank = 0;            ///< The story rank from which the gold shop sells it.
    int64_t KakinValue = 0;  ///< Price in crystals.
    int Kouka = 0;
    int Kakunin = 0;    ///< 1: asks before it is used.
    int64_t Value = 0;  ///< Price in gold.
    std::string Name;
    std::string Name_en;
    std::string Disc;
    std::string Disc_en;
    std::string ImagePass;

    FIELDS(SaveNumber, Release, Sort, Rank, KakinValue, Kouka, Kakunin, Value, Name, Name_en, Disc, Disc_en, ImagePass)

    const std::string& itemName() const { return name_.Get(Name, Name_en); }
    const std::string& itemDisc() const { return disc_.Get(Disc, Disc_en); }
    void SetLocalize() const {
        name_.Choose(Name, Name_en);
        disc_.Choose(Disc, Disc_en);
    }
    Sprite ItemSprite() const { return sprite_.Get("UseItem/", ImagePass); }

private:
    LocalizedCache name_;
    LocalizedCache disc_;
    SpriteCache sprite_;
};

/// All consumable items.
struct UseItemTable : MasterTableBase<UseItemData> {
    static constexpr std::string_view FilePath = "Table/vaskholm - use_item_data";

    Status Load() { return MasterTableBase::Load(FilePath); }
};

}  // namespace vask
