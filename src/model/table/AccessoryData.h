/*
 * Describes one accessory as a row of a read-only table and loads all rows. FIELDS names the
 * columns that the reader fills; the accessors then pick the text or sprite to show and keep it in
 * caches, which are not columns.
 */
#pragma once

#include <string>

#include "base/Fields.h"
#include "model/table/DisplayCache.h"
#include "model/table/MasterTableBase.h"

namespace vask {

/// One accessory.
struct AccessoryData {
    int SaveNumber = 0;
    int Release = 0;  ///< 0 or less: not in the game.
    int Sort = 0;
    std::string ImagePass;
    int Rare = 0;
    int Category = 0;
    std::string Disc;
    std::string Disc_en;
    std::string Name;
    std::string Name_en;
    int BaseKills = 0;   ///< Base of the kills that each level needs.
    int PlusLimit = 0;   ///< Its highest level.
    std::string Params;  ///< Its effects.

    FIELDS(SaveNumber, Release, Sort, ImagePass, Rare, Category, Disc, Disc_en, Name, Name_en, BaseKills, PlusLimit,
           Params)

    const std::string& accessoryName() const { return name_.Get(Name, Name_en); }
    const std::string& accessoryDisc() const { return disc_.Get(Disc, Disc_en); }
    // Needed after a change of language, as the caches otherwise go on returning the text chosen
    // earlier.
    void SetLocalize() const {
        name_.Choose(Name, Name_en);
        disc_.Choose(Disc, Disc_en);
    }
    Sprite AccessorySprite() const { return sprite_.Get("Acce/", ImagePass); }

private:
    LocalizedCache name_;
    LocalizedCache disc_;
    SpriteCache sprite_;
};

/// All accessories.
struct AccessoryTable : MasterTableBase<AccessoryData> {
    static constexpr std::string_view FilePath = "Table/vaskholm - accessory_data";

    // The qualifier is needed, because this Load hides the inherited one that takes a path.
    Status Load() { return MasterTableBase::Load(FilePath); }
};

}  // namespace vask
