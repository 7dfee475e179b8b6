/*
 * Lets server tests call a `GameService` directly, with no connection between them. Forms are
 * encoded and passed to `Handle` with the current client address, and the status or the whole
 * answer comes back. The service works on a database in the fixture's folder, so stored data
 * outlasts `Restart`, while a test moves time or changes the caller by assigning `now` or
 * `client`.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/json/JsonReader.h"
#include "base/text/Url.h"
#include "protocol/Endpoints.h"
#include "protocol/JsonCompressor.h"
#include "protocol/ServerRecords.h"
#include "server/GameService.h"
#include "support/TempFolder.h"

namespace vask {

/// A profile upload, with every statistic at 1.
inline FormFields ProfileForm(const std::string& userId, const std::string& save) {
    FormFields form = {{"uid", userId}, {"name", "Hero"}, {"savedata", save}};
    for (const char* name : {"group", "attribute", "crystal", "freecrystal", "kakincount",  "language", "version",
                             "bc",    "pcount",    "endrank", "playtime",    "sozai",       "gold",     "arenacoin",
                             "apc",   "monster",   "boss",    "damage",      "magicdamage", "mpc"}) {
        form.emplace_back(name, "1");
    }
    return form;
}

/// A `GameService` in a fresh folder, with a clock and a client address that the test sets.
class ServiceTest : public testing::Test {
protected:
    // Default member initializers run before this body, so the folder and the clock are ready when
    // the service opens.
    ServiceTest() { Restart(); }

    ServiceOptions options() {
        return {.databaseFile = folder.path() / "server.db",
                .assetsFolder = folder.path(),
                .passwordRounds = 2,
                .now = [this] { return now; }};
    }
    void Restart() {
        // The old service is destroyed first, so that two of them do not hold the same database
        // file at once.
        service.reset();
        service = *GameService::Open(options());
    }

    ServiceStatus Post(std::string_view path, const FormFields& form) {
        return service->Handle({true, std::string(path), EncodeForm(form), client}).status;
    }
    ServiceAnswer Get(std::string_view path, const FormFields& query = {}) {
        return service->Handle({false, std::string(path), EncodeForm(query), client});
    }

    template <class T>
    static T Read(const ServiceAnswer& answer) {
        T value;
        // Rejecting unknown fields makes an answer fail when it carries anything that `T` does not
        // declare.
        EXPECT_TRUE(FromJsonText(answer.text, value, UnknownFields::Reject)) << answer.text;
        return value;
    }

    static std::string Save(std::string_view password, int floor = 0) {
        // Doubled braces are literal ones to fmt. `Save("abc", 12)` compresses
        // {"saveSlots":[{"bestMugenStageNumber":12}],"password":"abc"}. The password goes in
        // unescaped, so it must not contain quotes or backslashes.
        return JsonCompressor::CompressJson(
            fmt::format(R"({{"saveSlots":[{{"bestMugenStageNumber":{}}}],"password":"{}"}})", floor, password));
    }

    static FormFields Profile(const std::string& userId, const std::string& save) { return ProfileForm(userId, save); }

    TempFolder folder;
    int64_t now = 1'800'000'000;
    std::string client = "192.0.2.1";
    // Declared last and therefore destroyed first, while the folder, and the clock that its
    // callback reads through `this`, still exist.
    std::unique_ptr<GameService> service;
};

}  // namespace vask
