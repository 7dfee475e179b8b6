/*
 * Stores uploaded teams in one table and builds opponent lists from it. A request's fields are all
 * read first, and one check of the form then refuses a bad request before the database is used.
 * Opponents come from the query around the asker's rank, are cut to the nearest, and are topped up
 * with house teams if too few remain.
 */
#include "server/desks/PetBattleDesk.h"

#include "base/json/JsonReader.h"
#include "base/json/JsonWriter.h"
#include "protocol/PetBattleData.h"
#include "server/desks/Nearest.h"

namespace vask {
namespace {

constexpr size_t kMaxTeamBytes = size_t{8} * 1024;

// The nearest on either side. Among players of one's own rank, those who played last come first.
constexpr Sql kAround = R"(
    SELECT * FROM (SELECT uid, name, rank, skin, version, battle_data FROM teams
                   WHERE rank >= ?2 AND uid != ?1 ORDER BY rank, posted DESC LIMIT ?3)
    UNION ALL
    SELECT * FROM (SELECT uid, name, rank, skin, version, battle_data FROM teams
                   WHERE rank < ?2 AND uid != ?1 ORDER BY rank DESC LIMIT ?3))";

/// An unreadable team would take a place in other players' lists and then be dropped by their games.
std::string_view ReadTeam(Form& form) {
    constexpr std::string_view kField = "battle_data";
    const Json json = form.Unpacked(kField, kMaxTeamBytes);
    PetBattleData team;
    // `pets` is tested by itself because unknown fields are ignored here, and the rest of the
    // object is left to `FromJson`.
    form.Require(json["pets"].IsArray() && FromJson(json, team, UnknownFields::Ignore), kField);
    // Hands back the field as it was sent, so the table keeps the packed form that opponents
    // receive.
    return form.Text(kField, kMaxTeamBytes);
}

}  // namespace

ServiceAnswer PetBattleDesk::Upload(Call& call) {
    Form& form = call.form;
    const std::string_view userId = form.UserId();
    const std::string_view name = form.PlayerName();
    const int rank = form.Int("rank", 0);
    const int skin = form.Int("myimage", 0);
    const int version = form.Int("version", 0);
    const std::string_view team = ReadTeam(form);
    if (form.failed()) return form.Refusal();

    return ServiceAnswer::Stored(database_.Run("INSERT OR REPLACE INTO teams VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                                               {userId, name, rank, skin, version, call.now, team}));
}

ServiceAnswer PetBattleDesk::FetchOpponents(Call& call) {
    Form& form = call.form;
    const std::string_view userId = form.UserId();
    const int rank = form.Int("rank");
    // The value is dropped; the read serves only the form's check below.
    form.Int("version", 0);
    if (form.failed()) return form.Refusal();

    PetBattleEnemyListResponse answer{.ok = true};
    const Status read = database_.Run(kAround, {userId, rank, kMostOpponents}, [&](const Row& row) {
        // The column numbers follow the select lists of `kAround`, and both halves must keep the
        // same order.
        answer.list.push_back({row.Text(0), row.Text(1), row.Int(2), row.Int(3), row.Int(4), row.Text(5)});
    });
    if (!read) return ServiceAnswer::Failed(read.error());

    // The query may give 12 rows from each side, so up to 24 are cut to 12 here. For rank 50, a
    // team of rank 49 comes before one of rank 52, at distances 1 and 2.
    KeepNearest(answer.list, &PetBattleEnemyEntry::rank, rank, kMostOpponents);
    FillWithHouseTeams(answer.list, rank);
    answer.found = !answer.list.empty();
    return ServiceAnswer::Ok(ToJson(answer));
}

// House teams go after the players, even where their rank is nearer. With one player found, the
// two nearest house teams are added; with three or more, none. Sorting works on a copy, since
// `houseTeams_` is shared by all requests.
void PetBattleDesk::FillWithHouseTeams(std::vector<PetBattleEnemyEntry>& opponents, int rank) const {
    if (opponents.size() >= kFewestOpponents) return;
    std::vector<PetBattleEnemyEntry> house = houseTeams_;
    KeepNearest(house, &PetBattleEnemyEntry::rank, rank, kFewestOpponents - opponents.size());
    opponents.insert(opponents.end(), house.begin(), house.end());
}

}  // namespace vask
