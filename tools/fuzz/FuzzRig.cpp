/*
 * Starts the real game against a server that lives in memory and gives its live save everything,
 * so that targets can run on it. The constructor's order matters: the transport goes into the
 * configuration before the application is made from it, and the save is filled once the tables are
 * loaded.
 */
#include "fuzz/FuzzRig.h"

#include "app/StartUp.h"
#include "engine/net/HttpClient.h"
#include "model/save/SaveData.h"
#include "playtest/gallery/SampleSaves.h"

namespace vask {

FuzzRig::FuzzRig(std::string folder) : folder_(std::move(folder)) {
    Result<ApplicationConfig> config = Configure({.saveFolder = folder_, .language = "en"});
    if (!config) Panic(config.error().message);
    config_ = *std::move(config);
    config_.engine.httpTransport = server_;
    // The .invalid domain is reserved and never resolves, so no real host could be reached by this
    // name.
    config_.serverAddress = "https://server.invalid";
    Require(static_cast<bool>(application_.emplace(config_).Start()), "the game starts");
    // Serves the requests made at the start with the default answer. Answer takes its text by
    // value, so passing the server's own string is fine.
    Answer(server_->answer);
    Require(static_cast<bool>(StartUp::LoadTablesAtOnce()), "the tables load");

    SaveData& save = SaveData::Instance();
    MakeBeginner(save);
    save.password = "abcdefgh2";
    save.slotInPlay().heroSaveData.soubiPresets[0].setPetList[0] = 0;
    save.slotInPlay().heroSaveData.soubiPresets[0].setAcceList[0] = 0;
    RaiseLiveSaveToCaps();
}

void FuzzRig::Answer(std::string text) {
    server_->answer = std::move(text);
    // Steps at least once, and goes on while requests are open, so one made in response gets the
    // same answer. The step after the loop lets the game act on the last one.
    do application_->Step();
    while (HttpClient::Get().isBusy());
    application_->Step();
}

std::vector<HttpTransport::Finished> FuzzRig::Puppet::Poll() {
    std::vector<Finished> finished;
    // Emptying the list while reading it means that each ticket is answered once, in the order
    // sent.
    for (const Ticket ticket : std::exchange(waiting, {}))
        finished.push_back({ticket, HttpResponse::Answered(200, answer)});
    return finished;
}

// Unlike an assert it evaluates its argument in every build, so calls that do work, such as
// starting the game, may stand inside it.
void Require(bool holds, std::string_view promise) {
    if (!holds) Panic(fmt::format("broken promise: {}", promise));
}

}  // namespace vask
