#pragma once

#include <string>

#include "base/Fields.h"
#include "model/table/DisplayCache.h"
#include "model/table/MasterTableBase.h"

namespace vask {

/// One spell.
struct MagicData {
    int SaveNumber = 0;
    int Release = 0;  ///< 0 or less: not in the game.
    int Sort = 0;
    int Soku = 0;  ///< 1: cast as its button is pressed, without aiming.
    std::string Name;
    std::string Name_en;
    std::string ImagePass;
    int Attribute = 0;
    float Power = 0;
    int DamageHani = 0;
    int UseSp = 0;
    int AddInt = 0;  ///< Percent of INT in its damage.
    std::string Disc;
    std::string Disc_en;

    FIELDS(SaveNumber, Release, Sort, Soku, Name, Name_en, ImagePass, Attribute, Power, DamageHani, UseSp, AddInt, Disc,
           Disc_en)

    const std::string& magicName() const { return name_.Get(Name, Name_en); }
    const std::string& magicDisc() const { return disc_.Get(Disc, Disc_en); }
    void SetLocalize() const {
        name_.Choose(Name, Name_en);
        disc_.Choose(Disc, Disc_en);
    }
    Sprite MagicSprite() const { return sprite_.Get("MagicImage/", ImagePass); }

private:
    LocalizedCache name_;
    LocalizedCache disc_;
    SpriteCache sprite_;
};

/// All spells.
struct MagicTable : MasterTableBase<MagicData> {
    static constexpr std::string_view FilePath = "Table/vaskholm - magic_data";

    Status Load() { return MasterTableBase::Load(FilePath); }
};

}  // namespace vask
