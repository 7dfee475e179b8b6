/*
 * Turns the teams of a JSON file into the same kind of entry as players' opponents, so that one
 * list can hold both. An empty folder name or an absent file gives an empty list, while an
 * unreadable file, an unknown field or one team of the wrong size fails the whole read. Each
 * team's size is checked before `ToOpponent` packs it.
 */
#include "server/desks/HouseTeams.h"

#include <algorithm>

#include <filesystem>

#include "base/json/JsonReader.h"
#include "base/json/JsonWriter.h"
#include "base/store/Files.h"
#include "protocol/Endpoints.h"
#include "protocol/JsonCompressor.h"
#include "protocol/PetBattleData.h"

namespace vask {
namespace {

/// A team as the content file gives it.
struct HouseTeam {
    std::string name;
    int rank = 0;
    int myimage = 0;
    std::vector<PetBattleUnitData> pets;

    FIELDS(name, rank, myimage, pets)
};

// The copy checks no bounds, so the caller must first hold `pets` to `PetBattleData::kPlaces`.
PetBattleEnemyEntry ToOpponent(const HouseTeam& team, size_t number) {
    PetBattleData data;
    std::ranges::copy(team.pets, data.pets.begin());
    return {.uid = fmt::format("house#{}", number),  // No player's id may hold a '#'.
            .name = team.name,
            .rank = team.rank,
            .myimage = team.myimage,
            .version = kProtocolVersion,
            .battle_data = JsonCompressor::CompressJson(ToJson(data))};
}

}  // namespace

Result<std::vector<PetBattleEnemyEntry>> ReadHouseTeams(const std::string& assetsFolder) {
    const std::string file = assetsFolder + "/house-teams.json";
    std::vector<PetBattleEnemyEntry> opponents;
    // With an error code, `exists` reports a failed check as false, which counts as no file.
    std::error_code ignored;
    if (assetsFolder.empty() || !std::filesystem::exists(file, ignored)) return opponents;

    const Result<std::string> text = ReadFile(file);
    if (!text) return text.error();
    std::vector<HouseTeam> teams;
    if (const Status read = FromJsonText(*text, teams, UnknownFields::Reject); !read) {
        return Fail("{}: {}", file, read.error().message);
    }
    for (const HouseTeam& team : teams) {
        if (team.pets.empty() || team.pets.size() > PetBattleData::kPlaces) {
            return Fail("{}: \"{}\" must have 1 to {} pets", file, team.name, PetBattleData::kPlaces);
        }
        // Ids follow the file's order from "house#1", so reordering the teams renumbers them.
        opponents.push_back(ToOpponent(team, opponents.size() + 1));
    }
    return opponents;
}

}  // namespace vask
