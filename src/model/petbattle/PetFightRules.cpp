/*
 * Sets the HP with which a pet starts and decides the winner from the standings of both sides.
 * WinnerByDefeat settles a fight once a side has nobody left; WinnerByTime names one of the two
 * sides in every case.
 */
#include "model/petbattle/PetFightRules.h"

#include <algorithm>

#include "base/math/Random.h"
#include "base/math/Saturate.h"
#include "model/combat/BattleStatus.h"
#include "model/table/EnemyCharacter.h"
#include "protocol/PetBattleData.h"

namespace vask {

void TeamStanding::Add(int64_t hp) {
    ++aliveCount;
    // Negative HP counts as 0, so a fighter never lowers its side's total.
    aliveHpTotal = SaturatingAdd(aliveHpTotal, std::max<int64_t>(hp, 0));
}

BattleStatus PetFightRules::StartingStatus(const PetBattleUnitData& pet) {
    BattleStatus status = EnemyCharacter::MakePetStatusFromBattleData(pet);
    // This must come before the clamp below, which is undefined when its lower bound of 1 exceeds
    // the upper one.
    status.maxHP = std::max<int64_t>(status.maxHP, 1);
    const double share = std::clamp(pet.hpRate01, 0.0f, 1.0f);
    // A share of 0.25 of 200 HP gives 50; a share of 0 gives 0, which is raised to 1.
    status._hp = std::clamp<int64_t>(ToInt64(share * static_cast<double>(status.maxHP)), 1, status.maxHP);
    return status;
}

std::optional<int> PetFightRules::WinnerByDefeat(const TeamStanding& player, const TeamStanding& opponent) {
    if (player.aliveCount > 0 && opponent.aliveCount > 0) return std::nullopt;
    if (player.aliveCount > 0) return kPlayerTeam;
    // With both sides gone the answer is kNoTeam, a finished fight without a winner, unlike the
    // nullopt of a fight still going on.
    return opponent.aliveCount > 0 ? kOpponentTeam : kNoTeam;
}

int PetFightRules::WinnerByTime(const TeamStanding& player, const TeamStanding& opponent, Random& random) {
    // Two fighters with 10 HP in all beat one with 500, as the count is compared first. The random
    // source is used only when both figures are equal.
    const bool hasPlayerWon = player == opponent ? random.Chance(0.5f) : player > opponent;
    return hasPlayerWon ? kPlayerTeam : kOpponentTeam;
}

}  // namespace vask
