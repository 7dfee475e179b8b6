#pragma once

#include "model/Material.h"
#include "model/save/SaveData.h"

// Short ways to the playthrough in hand.

namespace vask {

inline SaveSlot& CurrentSlot() {
    return SaveData::GetNowSaveSlot();
}

inline HeroSaveData& CurrentHero() {
    return CurrentSlot().heroSaveData;
}

inline SoubiPreset& CurrentPreset() {
    return CurrentHero().GetCurrentPreset();
}

inline SozaiSaveData& CurrentSozai(Material material) {
    return CurrentSlot().sozaiDataList[static_cast<size_t>(material)];
}

/// How many pieces are held. Those in the warehouse do not count.
inline int count(Material material) {
    return CurrentSozai(material).haveAmount;
}

/// Whether the material was ever obtained, even if none is left.
inline bool hasObtained(Material material) {
    return CurrentSozai(material).isFirstGot;
}

}  // namespace vask
