/*
 * Turns a species' row into fighting stats, experience and drops. Enemies and the player's own
 * pets start from GetKisoStatusList, are multiplied by a growth factor and end in
 * CommonStatusInit, which derives the rest; another player's pet arrives with its stats finished
 * and skips these steps. The current save slot supplies seeds, materials and key items, so one row
 * can give different results for different slots.
 */
#include "model/table/EnemyCharacter.h"

#include <algorithm>

#include "base/math/Random.h"
#include "base/math/Saturate.h"
#include "base/text/ParseNumber.h"
#include "base/text/Strings.h"
#include "model/Attribute.h"
#include "model/Material.h"
#include "model/combat/BattleStatus.h"
#include "model/combat/CalcMaster.h"
#include "model/save/Current.h"
#include "protocol/PetBattleData.h"

namespace vask {

namespace {

constexpr float kGrowthPerLevel = 0.1f;
constexpr float kNextDropChance = 0.1f;

/// What a pet's base stats are multiplied by. Each level above 200 counts as eleven; each rebirth counts as thirty
/// levels and steepens the growth.
float PetGrowth(int64_t level, int sengiCount) {
    // The 2000 taken off makes the two branches meet: level 200 counts as 200, and level 201 as
    // 201 * 11 - 2000 = 211.
    const int64_t effectiveLevel = level <= 200 ? level : SaturatingMul(level, 11) - 2000;
    // One is taken off so that level 1 without rebirths has a growth of 1. Level 10 after one
    // rebirth gives 10 + 30 - 1 = 39 steps of 0.2, a growth of 8.8.
    const int64_t steps = SaturatingAdd(effectiveLevel, int64_t{30} * sengiCount - 1);
    const float growthPerStep = kGrowthPerLevel * static_cast<float>(sengiCount) + kGrowthPerLevel;
    return growthPerStep * static_cast<float>(steps) + 1;
}

/// What the materials of an attribute add to the best stat of its pets.
int64_t PetAttributeBonus(int attribute) {
    if (!IsAttribute(attribute)) return 0;
    const int64_t held = count(PetStatMaterial(ToAttribute(attribute)));
    return hasObtained(Material::PetBonusBoost) ? held * 100 : held;
}

}  // namespace

int EnemyCharacter::GetExp() const {
    // Doubled in 64 bits, because twice a large Exp may not fit an int.
    return hasObtained(Material::DoubleExp) ? ToInt32(int64_t{Exp} * 2) : Exp;
}

BattleStatus EnemyCharacter::MakeEnemyStatus(int64_t level) const {
    // Level 1 leaves the base stats as they are; level 11 doubles them, as 10 * 0.1 + 1 = 2.
    const float growth = static_cast<float>(SaturatingSub(level, 1)) * kGrowthPerLevel + 1;
    const auto base = GetKisoStatusList();

    BattleStatus status;
    for (size_t stat = 0; stat < kStatusCount; ++stat) {
        status.currentStatus[stat] = ToInt64(growth * static_cast<float>(base[stat]));
    }
    status.mov = Mov;
    CommonStatusInit(status);
    return status;
}

BattleStatus EnemyCharacter::MakePetStatus(int64_t level, int sengiCount) const {
    const float growth = PetGrowth(level, sengiCount);
    const auto base = GetKisoStatusList();
    const auto& seeds = CurrentSlot().enemySaveDataList[SaveNumber].seedRateList;

    BattleStatus status;
    for (size_t stat = 0; stat < kStatusCount; ++stat) {
        status.currentStatus[stat] = ToInt64(growth * static_cast<float>(SaturatingAdd(base[stat], seeds[stat])));
    }
    // The seed list has an eighth entry, for movement, which is added flat and does not grow with
    // the level.
    status.mov = ToInt32(int64_t{Mov} + seeds[kStatusCount]);

    // The bonus must be in place before CommonStatusInit: if speed is the best stat, the action
    // time has to follow from the raised value. On a tie the earlier stat gets the bonus.
    int64_t& best = status.currentStatus[GetMaxIndex(status.currentStatus)];
    best = SaturatingAdd(best, PetAttributeBonus(Attribute));
    CommonStatusInit(status);
    return status;
}

BattleStatus EnemyCharacter::MakePetStatusFromBattleData(const PetBattleUnitData& data) {
    BattleStatus status;
    status.currentStatus = {data.vit, data.spd, data.atk, data.intelligence, data.def, data.mdef, data.luk};
    status.mov = data.mov;
    status.HpInit();
    status.SetMaxHP();
    status.myBulletSize = data.myBulletSize;
    status.actionTime = data.actionTime;
    status.attribute = data.attribute;
    status.isIntCharacter = data.isIntCharacter;
    return status;
}

void EnemyCharacter::CommonStatusInit(BattleStatus& status) const {
    status.HpInit();
    status.SetMaxHP();
    status.myBulletSize = MyBulletSize;
    status.actionTime = CalcMaster::CalcActionTime(status.stat(StatusType::SPD));
    status.attribute = Attribute;
    status.isIntCharacter = IsIntCharacter();
}

int64_t EnemyCharacter::GetTotalStatus() const {
    const auto base = GetKisoStatusList();
    int64_t total = 0;
    for (const int64_t stat : std::span(base).first(kStatusCount)) total = SaturatingAdd(total, stat);
    return total;
}

int EnemyCharacter::GetMaxIndex(std::span<const int64_t> values) {
    if (values.empty()) return -1;
    return static_cast<int>(std::max_element(values.begin(), values.end()) - values.begin());
}

std::vector<int> EnemyCharacter::GetDropArray() const {
    if (DropList.empty()) return {};
    std::vector<int> drops;
    for (const std::string_view piece : Split(DropList, '_')) {
        const std::optional<int> material = ParseInt(piece);
        if (!material) {
            LogError("DropListの変換に失敗しました: {}, Error: \"{}\" is not a whole number", DropList, piece);
            // One bad piece discards the whole list: "12_x" gives no drops at all, not just 12.
            return {};
        }
        drops.push_back(*material);
    }
    return drops;
}

int EnemyCharacter::LotteryDrop(std::span<const int> drops, std::span<int> buffer) {
    const size_t most = std::min(drops.size(), buffer.size());
    if (most == 0) return 0;
    // Starts at one for the certain first drop. The first failed draw ends the loop, so a third
    // drop needs two successes in a row, 1 chance in 100.
    size_t dropped = 1;
    while (dropped < most && GameRandom::Get().Value() < kNextDropChance) ++dropped;
    std::copy_n(drops.begin(), dropped, buffer.begin());
    return static_cast<int>(dropped);
}

}  // namespace vask
