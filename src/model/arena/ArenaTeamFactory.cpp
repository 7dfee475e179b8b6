/*
 * Draws random arena teams from the species table, filtered by the player's records of defeats and
 * captures. GenerateTeams calls GenerateTeam once per id, and each call gathers its own
 * candidates, so two teams may share a species. The draws come from GameRandom, and the
 * ArenaLevels material held raises the top level.
 */
#include "model/arena/ArenaTeamFactory.h"

#include <algorithm>

#include "base/Log.h"
#include "base/math/Random.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {
namespace {

constexpr int kAlwaysEligible = 7;
constexpr int64_t kBaseMaxLevel = 100;
constexpr float kMinWinRate = 0.1f;

bool IsKnown(int species) {
    const std::vector<EnemySaveData>& records = CurrentSlot().enemySaveDataList;
    // A number past the end of the records counts as unknown instead of being read out of range.
    if (species >= std::ssize(records)) return false;
    const EnemySaveData& record = records[static_cast<size_t>(species)];
    return record.deathCount > 0 || record.getCount > 0;
}

std::vector<int> SpeciesWhere(auto isWanted) {
    std::vector<int> numbers;
    for (const EnemyCharacter& species : ResourcesMaster::Get().enemyTable.All) {
        if (isWanted(species)) numbers.push_back(species.SaveNumber);
    }
    return numbers;
}

}  // namespace

std::vector<ArenaTeam> ArenaTeamFactory::GenerateTeams(int teamCount, int minKinds, int maxKinds,
                                                       float defaultWinRate) {
    std::vector<ArenaTeam> teams;
    for (int id = 0; id < std::max(1, teamCount); ++id)
        teams.push_back(GenerateTeam(id, minKinds, maxKinds, defaultWinRate));
    return teams;
}

ArenaTeam ArenaTeamFactory::GenerateTeam(int teamId, int minKinds, int maxKinds, float winRate) {
    ArenaTeam team;
    team.teamId = teamId;
    team.winRate = std::max(winRate, kMinWinRate);

    std::vector<int> candidates = GetEligibleSaveNumbers();
    // A save with no eligible species falls back on those of release 1; if that is empty too, the
    // team goes back without members.
    if (candidates.empty()) candidates = GetReleaseOneSaveNumbers();
    if (candidates.empty()) {
        LogWarning("ArenaTeamFactory: 候補が見つかりませんでした。enemyTableの設定をご確認ください。");
        return team;
    }

    Random& random = GameRandom::Get();
    // The two limits may come in either order and out of range: 6 and 2 give 2 to 4 kinds.
    const int fewest = std::clamp(std::min(minKinds, maxKinds), 1, ArenaTeam::kMaxMembers);
    const int most = std::clamp(std::max(minKinds, maxKinds), 1, ArenaTeam::kMaxMembers);
    const auto kinds = static_cast<size_t>(random.Range(fewest, most + 1));
    random.Shuffle(candidates);
    // Cutting a shuffled list keeps the species distinct, and the min stops resize from padding a
    // short list with zeros.
    candidates.resize(std::min(kinds, candidates.size()));

    const int64_t maxLevel = kBaseMaxLevel + count(Material::ArenaLevels);
    for (const int species : candidates)
        team.members.push_back({species, random.Range(int64_t{1}, maxLevel + 1), teamId});
    return team;
}

std::vector<int> ArenaTeamFactory::GetEligibleSaveNumbers() {
    return SpeciesWhere([](const EnemyCharacter& species) {
        return species.Release > 0 && (species.SaveNumber < kAlwaysEligible || IsKnown(species.SaveNumber));
    });
}

std::vector<int> ArenaTeamFactory::GetReleaseOneSaveNumbers() {
    return SpeciesWhere([](const EnemyCharacter& species) { return species.Release == 1; });
}

}  // namespace vask
