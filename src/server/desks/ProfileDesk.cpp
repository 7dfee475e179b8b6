/*
 * Keeps saves and dungeon floors in two separate tables. A profile upload replaces the player's
 * row, while `UploadEndRank` only ever raises a stored floor. Arena opponents are drawn from the
 * profiles alone, by the floor read out of the save itself, so a floor sent to `UploadEndRank` has
 * no effect on that search.
 */
#include "server/desks/ProfileDesk.h"

#include "base/json/JsonWriter.h"
#include "protocol/JsonCompressor.h"
#include "protocol/ServerRecords.h"
#include "server/desks/Nearest.h"

namespace vask {
namespace {

constexpr std::string_view kStatistics[] = {"group",    "attribute", "crystal", "freecrystal", "kakincount",
                                            "language", "version",   "bc",      "pcount",      "endrank",
                                            "playtime", "sozai",     "gold",    "arenacoin",   "apc",
                                            "monster",  "boss",      "damage",  "magicdamage", "mpc"};

// With floor 40 stored, an upload of 35 leaves 40 and one of 52 writes 52.
constexpr Sql kKeepDeepest = R"(
    INSERT INTO end_ranks VALUES (?1, ?2) ON CONFLICT (uid) DO UPDATE SET floor = max(floor, ?2))";

// Gives at most one player at or above the floor and one below it, never the asker; `posted DESC`
// prefers the latest upload among equals in the upper half.
constexpr Sql kAround = R"(
    SELECT * FROM (SELECT uid, name, savedata, floor FROM profiles
                   WHERE floor >= ?2 AND uid != ?1 ORDER BY floor, posted DESC LIMIT 1)
    UNION ALL
    SELECT * FROM (SELECT uid, name, savedata, floor FROM profiles
                   WHERE floor < ?2 AND uid != ?1 ORDER BY floor DESC LIMIT 1))";

// Packs the numbers into one JSON object. Its text counts only if the form has not failed, which
// the caller checks afterwards.
std::string ReadStatistics(Form& form) {
    JsonWriter writer;
    writer.BeginObject();
    for (const std::string_view name : kStatistics) writer.Member(name, form.Number(name));
    return writer.EndObject().Take();
}

}  // namespace

ServiceAnswer ProfileDesk::Upload(Call& call) {
    Form& form = call.form;
    const std::string_view userId = form.UserId();
    const std::string_view name = form.PlayerName();
    const std::string statistics = ReadStatistics(form);
    const std::optional<SaveText> save = form.Save();
    // This must come before `save` is dereferenced below.
    if (form.failed()) return form.Refusal();

    // A save holds its take-over password, and anyone may be handed this copy.
    const std::string packed = JsonCompressor::CompressJson(save->WithoutPassword());
    // A save without a best floor is stored with -1, so its player can still be found as an
    // opponent from below.
    return ServiceAnswer::Stored(database_.Run("INSERT OR REPLACE INTO profiles VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                                               {userId, name, save->bestFloor(), call.now, statistics, packed}));
}

ServiceAnswer ProfileDesk::UploadEndRank(Call& call) {
    const std::string_view userId = call.form.UserId();
    const int floor = call.form.Int("mugenrank", -1);
    if (call.form.failed()) return call.form.Refusal();

    return ServiceAnswer::Stored(database_.Run(kKeepDeepest, {userId, floor}));
}

ServiceAnswer ProfileDesk::FetchArenaOpponent(Call& call) {
    const std::string_view userId = call.form.UserId();
    const int floor = call.form.Int("mugenrank");
    if (call.form.failed()) return call.form.Refusal();

    std::vector<ArenaEnemyResponse> found;
    const Status read = database_.Run(kAround, {userId, floor}, [&](const Row& row) {
        found.push_back({true, true, row.Text(0), row.Text(1), row.Text(2), row.Int(3)});
    });
    if (!read) return ServiceAnswer::Failed(read.error());

    // Chooses between the two sides: for floor 30, candidates at 34 and 28 lie 4 and 2 away, so 28
    // stays.
    KeepNearest(found, &ArenaEnemyResponse::mugenrank, floor, 1);
    // Having no other player is an ordinary answer, not an error, and this entry also keeps
    // `front()` valid.
    if (found.empty()) found.push_back({.ok = true, .found = false});
    return ServiceAnswer::Ok(ToJson(found.front()));
}

}  // namespace vask
