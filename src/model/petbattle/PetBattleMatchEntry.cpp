/*
 * Turns the entries of a server's answer into opponents. The uid is checked first, then the packed
 * team is decompressed under a size limit, parsed, and checked pet by pet. A failure at any step
 * drops that entry alone, and the rest are still read.
 */
#include "model/petbattle/PetBattleMatchEntry.h"

#include <algorithm>
#include <cmath>

#include "base/json/JsonReader.h"
#include "model/Attribute.h"
#include "model/ResourcesMaster.h"
#include "protocol/JsonCompressor.h"
#include "protocol/ServerRecords.h"

namespace vask {
namespace {

/// Five pets with every figure at its longest take about 2 KiB.
constexpr size_t kMaxTeamBytes = size_t{8} * 1024;

bool IsKnownSpecies(int saveNumber) {
    const EnemyCharacter* species = ResourcesMaster::Get().enemyTable.Find(saveNumber);
    // A species that is in the table but has a Release of zero or less is refused like an unknown
    // one.
    return species && species->Release > 0;
}

bool IsSound(const PetBattleUnitData& pet) {
    // One minimum stands in for a test of each whole-number figure: a single -1 among them makes
    // the lowest -1, and the pet is refused.
    const int64_t lowest = std::min<int64_t>(
        {pet.level, pet.sengi, pet.vit, pet.atk, pet.intelligence, pet.def, pet.mdef, pet.spd, pet.luk, pet.mov});
    // The finite test is needed besides the comparison, because infinity is also >= 0. hpRate01
    // only has to be finite, as PetFightRules::StartingStatus clamps it to 0..1.
    const auto isMeasure = [](float value) { return std::isfinite(value) && value >= 0; };
    return IsKnownSpecies(pet.saveNumber) && IsAttribute(pet.attribute) && lowest >= 0 && isMeasure(pet.actionTime) &&
           isMeasure(pet.myBulletSize) && std::isfinite(pet.hpRate01);
}

std::optional<PetBattleData> ReadTeam(const std::string& packed) {
    const Result<std::string> text = JsonCompressor::DecompressJson(packed, kMaxTeamBytes);
    if (!text) return std::nullopt;
    const Result<Json> json = Json::Parse(*text);
    PetBattleData team;
    // Fields that this build does not know are skipped, so a team that carries extra ones can
    // still be read.
    if (!json || !json->IsObject() || !FromJson(*json, team, UnknownFields::Ignore)) return std::nullopt;
    for (size_t place = 0; place < PetBattleData::kPlaces; ++place) {
        // An empty place is fine, but one unsound pet rejects the whole team.
        if (const PetBattleUnitData* pet = team.Find(place); pet && !IsSound(*pet)) return std::nullopt;
    }
    return team;
}

}  // namespace

std::vector<PetBattleMatchEntry> ReadOpponents(const std::vector<PetBattleEnemyEntry>& answer) {
    std::vector<PetBattleMatchEntry> opponents;
    for (const PetBattleEnemyEntry& entry : answer) {
        // Testing the uid first spares unpacking a duplicate. Only accepted opponents are in the
        // list, so if a player's first entry was unreadable, a later one with the same uid still
        // gets its chance.
        if (entry.uid.empty() || ContainsUid(opponents, entry.uid)) continue;
        if (const std::optional<PetBattleData> team = ReadTeam(entry.battle_data)) {
            opponents.push_back({entry.uid, entry.name, entry.myimage, entry.rank, *team});
        }
    }
    return opponents;
}

bool ContainsUid(const std::vector<PetBattleMatchEntry>& list, const std::string& uid) {
    return std::ranges::find(list, uid, &PetBattleMatchEntry::uid) != list.end();
}

}  // namespace vask
