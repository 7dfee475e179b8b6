/*
 * Sets up a pet from its snapshot and passes questions about its health to the status component.
 * Init gives the unit its spawner, team and looks first, because the components read them back
 * through the unit.
 */
#include "arena/petbattle/ArenaPetUnit.h"

#include "arena/petbattle/ArenaPetAI.h"
#include "arena/petbattle/ArenaPetSpawner.h"
#include "arena/petbattle/ArenaPetStatusManager.h"
#include "model/petbattle/ArenaPetTeamFactory.h"
#include "model/petbattle/PetFightRules.h"

namespace vask {
namespace {

// Tints pets by side; a number that is neither team gives plain white.
Color TeamColor(int teamId) {
    if (teamId == PetFightRules::kPlayerTeam) return {0.45f, 0.9f, 1, 1};
    if (teamId == PetFightRules::kOpponentTeam) return {1, 0.55f, 0.55f, 1};
    return kWhite;
}

}  // namespace

void ArenaPetUnit::Init(ArenaPetSpawner& parent, const ArenaPetSnapshot& snap) {
    parentSpawner = parent;
    teamId = snap.teamId;
    runtimeData = snap.unitData;
    petLevel = runtimeData.level;
    Dress(runtimeData.saveNumber, petLevel, runtimeData.attribute, TeamColor(teamId));

    // The status comes before the AI, whose update calls IsDead, and that reads through the
    // status.
    status = object().Get<ArenaPetStatusManager>();
    status->Init(*this, runtimeData);
    ai = object().Get<ArenaPetAI>();
    ai->Init(*this);
}

void ArenaPetUnit::TakeNormalDamage(const BattleStatus& attacker) {
    status->TakeNormalDamage(attacker);
}

bool ArenaPetUnit::IsDead() const {
    return status->IsDead;
}

int64_t ArenaPetUnit::CurrentHp() const {
    return status->bs.hp();
}

}  // namespace vask
