/*
 * Carries a save between devices through the take_overs table: `Upload` seals it into a row,
 * `Fetch` reads it back, and `Confirm` deletes it. Each handler reads its form first, then charges
 * a `RateLimit`, and only then calls `FindLocker` and goes to the database. `Fetch` and `Confirm`
 * share `guesses_` and give the attempt back on a hit, so wrong pairs of id and password use it
 * up. `Upload` has its own limit and gives nothing back.
 */
#include "server/desks/TakeOverDesk.h"

#include "base/json/JsonWriter.h"
#include "protocol/ServerRecords.h"

namespace vask {
namespace {

constexpr size_t kMaxTypedBytes = 64;

ServiceAnswer TooManyAttempts() {
    return {ServiceStatus::TooManyRequests, "too many attempts"};
}

std::string_view ReadPassword(Form& form) {
    const std::string_view password = form.Text("pass", kMaxTypedBytes);
    form.Require(!password.empty(), "pass");
    return password;
}

}  // namespace

ServiceAnswer TakeOverDesk::Upload(Call& call) {
    Form& form = call.form;
    const std::string_view password = ReadPassword(form);
    const std::string_view userId = form.UserId();
    const int version = form.Int("version", 0);
    form.Save();  // A save that cannot be read is refused now, while its owner still has the original.
    if (form.failed()) return form.Refusal();
    // Charged after the form checks, so a refused form costs no attempt.
    if (!uploads_.Take(call.client, call.now)) return TooManyAttempts();

    const Result<Locker> locker = FindLocker(userId, password);
    // A locker that could not be made passes its error on here, so the one check below covers both
    // steps.
    const Result<std::string> sealed = locker ? locker->Seal(form.Text("savedata")) : locker.error();
    if (!sealed) return ServiceAnswer::Failed(sealed.error());
    // The locker's name is the primary key, so a new upload under the same name replaces the old
    // row.
    return ServiceAnswer::Stored(
        database_.Run("INSERT OR REPLACE INTO take_overs VALUES (?1, ?2, ?3)", {locker->name(), version, *sealed}));
}

ServiceAnswer TakeOverDesk::Fetch(Call& call) {
    Form& form = call.form;
    const std::string_view password = ReadPassword(form);
    const std::string_view userId = form.Text("uid", kMaxTypedBytes);  // As typed: a slip is only a wrong guess.
    form.Int("version", 0);
    if (form.failed()) return form.Refusal();
    if (!guesses_.Take(call.client, call.now)) return TooManyAttempts();

    const Result<Locker> locker = FindLocker(userId, password);
    if (!locker) return ServiceAnswer::Failed(locker.error());
    std::string sealed;
    int version = 0;
    const Status read = database_.Run("SELECT version, sealed FROM take_overs WHERE locker = ?1", {locker->name()},
                                      [&](const Row& row) {
                                          version = row.Int(0);
                                          sealed = row.Text(1);
                                      });
    if (!read) return ServiceAnswer::Failed(read.error());
    // With no row, `sealed` stays empty. The answer is then a success that holds null, and the
    // attempt stays spent.
    if (sealed.empty()) return ServiceAnswer::Ok("null");

    // A row was found, so this was no wrong guess, whether or not the unsealing below succeeds.
    guesses_.Refund(call.client);
    const Result<std::string> save = locker->Unseal(sealed);
    if (!save) return ServiceAnswer::Failed(save.error());
    return ServiceAnswer::Ok(ToJson(std::vector{ServerSaveData{std::string(password), *save, version}}));
}

ServiceAnswer TakeOverDesk::Confirm(Call& call) {
    Form& form = call.form;
    const std::string_view password = ReadPassword(form);
    const std::string_view userId = form.UserId();
    form.Require(form.Int("complete") == 1, "complete");
    if (form.failed()) return form.Refusal();
    if (!guesses_.Take(call.client, call.now)) return TooManyAttempts();

    const Result<Locker> locker = FindLocker(userId, password);
    if (!locker) return ServiceAnswer::Failed(locker.error());
    bool wasPending = false;
    // One statement both deletes the row and tells whether it was there, so of two confirmations
    // at the same time only one finds it.
    const Status removed = database_.Run("DELETE FROM take_overs WHERE locker = ?1 RETURNING 1", {locker->name()},
                                         [&](const Row&) { wasPending = true; });
    if (!removed) return ServiceAnswer::Failed(removed.error());
    // A repeated confirmation ends here too, as the first one took the row away, and it costs an
    // attempt.
    if (!wasPending) return {ServiceStatus::Forbidden, "no such take-over"};

    guesses_.Refund(call.client);
    return ServiceAnswer::Ok();
}

// All three handlers come through here, so one salt and one number of rounds serve them all. The
// schema inserts the salt once and keeps it on later starts.
Result<Locker> TakeOverDesk::FindLocker(std::string_view userId, std::string_view password) {
    std::string salt;
    const Status read = database_.Run("SELECT salt FROM salts WHERE purpose = 'take-over'", {},
                                      [&](const Row& row) { salt = row.Text(0); });
    return read ? Locker::For(userId, password, salt, passwordRounds_) : read.error();
}

}  // namespace vask
