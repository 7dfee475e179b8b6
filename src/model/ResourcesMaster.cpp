/*
 * Works out the caps for the slot in play, names ranks and draws quest enemies. Most caps add the
 * materials held to a base constant, by way of `Held`, which gives 0 while the slot has no record
 * of the material. The hero's level cap depends on his rebirth counts instead. Nothing is cached,
 * so a cap follows the save data at the next call.
 */
#include "model/ResourcesMaster.h"

#include <algorithm>
#include <vector>

#include "base/math/Random.h"
#include "base/math/Saturate.h"
#include "model/LocalizationManager.h"
#include "model/save/Current.h"

namespace vask {
namespace {

constexpr int kRaisedSozaiMaxAmount = 1'000'000;
constexpr int64_t kArenaCoinsPerPiece = 10'000;
constexpr int kLevelsPerTensei = 10;
constexpr int kSuperTenseiLevels = 100;
constexpr int kSuperTenseiWithoutFuriwake = 10;
constexpr int64_t kFuriwakePerSuperTensei = 1'000'000;

/// A cap may be asked for before a new slot has its material records.
bool HasRecord(Material material) {
    return MaterialNumber(material) < std::ssize(CurrentSlot().sozaiDataList);
}

int64_t Held(Material material) {
    return HasRecord(material) ? count(material) : 0;
}

}  // namespace

int64_t ResourcesMaster::GetMaxGold() {
    if (!HasRecord(Material::GoldCap)) return MAX_MONEY_AMOUNT;
    // Two pieces give 3 × 100,000,000,000 - 1, or 299,999,999,999. The saturating steps keep a
    // large count from overflowing 64 bits.
    return SaturatingSub(SaturatingMul(MAX_MONEY_AMOUNT, Held(Material::GoldCap) + 1), 1);
}

int ResourcesMaster::GetMaxArenaCoin() {
    if (!HasRecord(Material::ArenaCoinCap)) return MAX_ARENA_COIN_AMOUNT;
    // Five pieces give 1,000,000 + 50,000 - 1, or 1,049,999.
    return ToInt32(MAX_ARENA_COIN_AMOUNT + Held(Material::ArenaCoinCap) * kArenaCoinsPerPiece - 1);
}

int ResourcesMaster::GetSozaiMaxAmount(int sozaiNum) {
    const SozaiData* sozai = Get().sozaiTable.Find(sozaiNum);
    if (!sozai || sozai->Category < 0 || sozai->Category >= std::ssize(SOZAI_MAX_AMOUNT_LIST)) return 0;

    const bool isRaised =
        sozai->Category == 0 && HasRecord(Material::MaterialCap) && hasObtained(Material::MaterialCap);
    return isRaised ? kRaisedSozaiMaxAmount : SOZAI_MAX_AMOUNT_LIST[static_cast<size_t>(sozai->Category)];
}

int ResourcesMaster::GetSoubiPlusMaxAmount() {
    return ToInt32(SOUBI_MAX_PLUS + Held(Material::UpgradeCap));
}

int ResourcesMaster::GetPetMaxLevel(int addLevel) {
    return ToInt32(MAX_PET_LEVEL + Held(Material::PetLevelCap) + addLevel);
}

int ResourcesMaster::GetPetMaxSeed() {
    return ToInt32(MAX_PET_SEED_RATE + Held(Material::SeedCap));
}

int ResourcesMaster::GetMaxHeroLevel() {
    const HeroSaveData& hero = CurrentHero();
    // A single super rebirth fixes the cap at 200, whatever `tenseiCount` holds. Before that,
    // three rebirths give 130.
    if (hero.superTenseiCount > 0) return MAX_HERO_LEVEL + kSuperTenseiLevels;
    return ToInt32(MAX_HERO_LEVEL + int64_t{hero.tenseiCount} * kLevelsPerTensei);
}

int64_t ResourcesMaster::GetMaxFuriwake() {
    const int64_t rebirths =
        std::max<int64_t>(0, int64_t{CurrentHero().superTenseiCount} - kSuperTenseiWithoutFuriwake);
    const int64_t fromMaterials = Held(Material::StatPointCapSmall) * 10 + Held(Material::StatPointCapMedium) * 80 +
                                  Held(Material::StatPointCapLarge) * 900'000;
    return MAX_HERO_FURIWAKE + rebirths * kFuriwakePerSuperTensei + fromMaterials;
}

std::string ResourcesMaster::GetRankName(int rank) {
    const auto& names = LocalizationManager::Choose(RANK_NAME_LIST, RANK_NAME_LIST_en);
    // Ranks outside the list take the nearest name. The negative ones must be raised to 0 before
    // the cast, which would otherwise turn them into huge numbers and select the last name.
    return std::string(names[std::min(static_cast<size_t>(std::max(rank, 0)), names.size() - 1)]);
}

std::string ResourcesMaster::GetRankTitle(int rank) {
    return LocalizationManager::GetCommon("rankTitle", GetRankName(rank));
}

const EnemyCharacter* ResourcesMaster::PickQuestEnemy(int questRank, bool onlyRelease) const {
    std::vector<const EnemyCharacter*> candidates;
    for (const EnemyCharacter& species : enemyTable.All) {
        if (species.Quest == questRank && (!onlyRelease || species.Release == 1)) candidates.push_back(&species);
    }
    // The result points into `enemyTable`, so the caller does not own it.
    return candidates.empty() ? nullptr : GameRandom::Get().Pick(candidates);
}

}  // namespace vask
