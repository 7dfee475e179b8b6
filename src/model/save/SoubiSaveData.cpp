/*
 * Turns upgrade levels into labels and compares them with their limits.
 */
#include "model/save/SoubiSaveData.h"

#include "model/ResourcesMaster.h"

namespace vask {
namespace {

// Zero and negative levels give an empty text, so no "+0" is shown.
std::string LevelText(int level) {
    return level > 0 ? "+" + std::to_string(level) : "";
}

}  // namespace

std::string SoubiSaveData::GetPlusAmountText() const {
    return LevelText(plusAmount);
}

std::string SoubiSaveData::GetGoldLevelAmountText() const {
    return LevelText(goldLevel);
}

bool SoubiSaveData::IsMax() const {
    // A level above the limit also counts as the maximum.
    return plusAmount >= ResourcesMaster::GetSoubiPlusMaxAmount();
}

bool SoubiSaveData::IsGoldKyokaMax() const {
    return goldLevel >= ResourcesMaster::SOUBI_GOLD_LEVEL;
}

}  // namespace vask
