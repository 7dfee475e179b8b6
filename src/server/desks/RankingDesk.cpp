/*
 * Keeps one best result per player and serves the top of the table. The comparison is made inside
 * the SQL statement, so no earlier read is needed, and a result that improves nothing is still
 * answered as stored.
 */
#include "server/desks/RankingDesk.h"

#include "base/json/JsonWriter.h"
#include "protocol/ServerRecords.h"

namespace vask {
namespace {

// A deeper floor wins, then a shorter time. Against floor 20 in 300 seconds, floor 20 in 280
// replaces the row, while floor 19 in 100 changes nothing, not even the name or images.
constexpr Sql kKeepBest = R"(
    INSERT INTO ranking VALUES (?1, ?2, ?3, ?4, ?5, ?6)
    ON CONFLICT (uid) DO UPDATE SET name = ?2, skin = ?3, pet = ?4, floor = ?5, seconds = ?6
    WHERE ?5 > floor OR (?5 = floor AND ?6 < seconds))";

// The final `uid` gives equal results a fixed order.
constexpr Sql kTop =
    "SELECT name, uid, skin, pet, floor, seconds FROM ranking ORDER BY floor DESC, seconds, uid LIMIT ?1";

}  // namespace

ServiceAnswer RankingDesk::Upload(Call& call) {
    Form& form = call.form;
    const std::string_view userId = form.UserId();
    const std::string_view name = form.PlayerName();
    const int skin = form.Int("myimage", 0);
    const int pet = form.Int("petimage", -1);
    const int floor = form.Int("mugenrank", 0);
    const double seconds = form.Number("mugentime");
    // A negative time would win every tie on a floor.
    form.Require(seconds >= 0, "mugentime");
    form.Int("bc");
    form.Int("version", 0);
    if (form.failed()) return form.Refusal();

    return ServiceAnswer::Stored(database_.Run(kKeepBest, {userId, name, skin, pet, floor, seconds}));
}

ServiceAnswer RankingDesk::Fetch(Call& call) {
    // Everyone sees the same list, whatever their language and floor.
    for (const char* field : {"version", "lang", "rank"}) call.form.Int(field);
    if (call.form.failed()) return call.form.Refusal();

    std::vector<ServerRankingData> rows;
    rows.reserve(kRows);
    const Status read = database_.Run(kTop, {kRows}, [&](const Row& row) {
        rows.push_back({row.Text(0), row.Text(1), row.Int(2), row.Int(3), row.Int(4), row.Real(5)});
    });
    return read ? ServiceAnswer::Ok(ToJson(rows)) : ServiceAnswer::Failed(read.error());
}

}  // namespace vask
