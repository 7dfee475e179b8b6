#pragma once

#include <string>

#include "base/Fields.h"
#include "model/table/DisplayCache.h"
#include "model/table/MasterTableBase.h"

namespace vask {

/// The name of one map and its entry in the travel list.
struct MapNameData {
    int Sort = 0;
    std::string ID;  ///< The name of its scene.
    std::string Name;
    std::string Name_en;
    int MapImageEnemy = 0;  ///< The species whose pet icon stands for it; -1 for none.
    int Category = 0;       ///< 1: in the travel list.
    int Rank = 0;           ///< The story rank from which the list shows it.

    FIELDS(Sort, ID, Name, Name_en, MapImageEnemy, Category, Rank)

    const std::string& mapName() const { return name_.Get(Name, Name_en); }
    void SetLocalize() const { name_.Choose(Name, Name_en); }
    Sprite MapImage() const;

private:
    LocalizedCache name_;
};

/// All maps.
struct MapNameTable : MasterTableBase<MapNameData> {
    static constexpr std::string_view FilePath = "Table/vaskholm - map_data";

    Status Load() { return MasterTableBase::Load(FilePath); }
};

}  // namespace vask
