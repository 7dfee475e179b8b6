#pragma once

#include <array>
#include <cstdint>

#include "base/Fields.h"
#include "model/save/SoubiPreset.h"

namespace vask {

/// The hero of a slot: experience, stat points, progress in the story, and loadouts.
struct HeroSaveData {
    static constexpr int kPresetCount = 5;
    static constexpr int kDistanceUnit = 1'000'000;  ///< What one `moveDistanceCount` stands for.

    int slotDisplayLevel = 1;  ///< The level that the title screen shows.
    int64_t totalExp = 0;      ///< In the old whole-number form, as is `nextExp`.
    int64_t nextExp = 0;
    int tenseiCount = 0;  ///< Rebirths.
    int superTenseiCount = 0;
    int expFormatVersion = 0;  ///< 1 once experience is held in the three pairs below.

    // Mantissa and exponent of a `HugeExp` each; a stored pair need not be normalised.
    double totalExpM = 0;
    int totalExpE = 0;
    double inLevelExpM = 0;
    int inLevelExpE = 0;
    double nextExpM = 0;
    int nextExpE = 0;

    std::array<int, 7> statusPointList{};  ///< Points allocated, by `StatusType`.
    int attributeNum = -1;                 ///< -1 until the player has chosen.
    bool isPortalEnable = false;
    int storyRank = 0;
    int petBattleCount = 0;
    int petBattleRank = 0;
    bool isNextCosmo = false;     ///< The next arrival at home goes on to the "Cosmo" scene.
    int moveDistanceCount = 0;    ///< Whole millions walked, kept apart so that the float stays precise.
    float totalMoveDistance = 0;  ///< The distance beyond them.
    int kakinFuriwakePoint = 0;   ///< Extra stat points.
    std::array<bool, SoubiPreset::kSlots> accessoryUnlockList{true};
    std::array<bool, SoubiPreset::kSlots> magicUnlockList{true};
    int currentSoubiPresetNum = 0;
    std::array<SoubiPreset, kPresetCount> soubiPresets;

    FIELDS(slotDisplayLevel, totalExp, nextExp, tenseiCount, superTenseiCount, expFormatVersion, totalExpM, totalExpE,
           inLevelExpM, inLevelExpE, nextExpM, nextExpE, statusPointList, attributeNum, isPortalEnable, storyRank,
           petBattleCount, petBattleRank, isNextCosmo, moveDistanceCount, totalMoveDistance, kakinFuriwakePoint,
           accessoryUnlockList, magicUnlockList, currentSoubiPresetNum, soubiPresets)

    SoubiPreset& GetCurrentPreset() { return soubiPresets[currentSoubiPresetNum]; }
    const SoubiPreset& GetCurrentPreset() const { return soubiPresets[currentSoubiPresetNum]; }

    int GetCurrentSoubi(int kind) const { return GetCurrentPreset().setSoubiList[kind]; }
    int GetCurrentMagicNum(int slot) const { return GetCurrentPreset().setMagicList[slot]; }
    int GetCurrentAcceNum(int slot) const { return GetCurrentPreset().setAcceList[slot]; }
    void SetCurrentSoubi(int kind, int num) { GetCurrentPreset().setSoubiList[kind] = num; }
    void SetMagic(int slot, int num) { GetCurrentPreset().setMagicList[slot] = num; }
    void SetAcce(int slot, int num) { GetCurrentPreset().setAcceList[slot] = num; }

    /// Whether that pet is set in the current preset. It changes nothing.
    bool SetPetBool(int petNum) const;
    bool IsNoPet() const { return !GetCurrentPreset().IsSettingPet(); }

    int64_t GetTotalMoveDistance() const;

    /// Moves experience from the old form into the pairs and works out the level from it, the first time only.
    void MigrateExpFormatIfNeeded_RebuildProgress(int maxHeroLevel);
};

}  // namespace vask
