/*
 * Builds two fuzz targets around one in-process `GameService`: one puts spoilt requests to the
 * service, the other feeds spoilt answers to the game's own client code. Both start from the same
 * sound requests. For the answer target these are first put to the service, and what comes back
 * for the fetches becomes the seeds. An input's kind picks the route and its text carries the
 * payload, so both targets read the kind in the form that `InputOf` gives it.
 */
#include "base/json/Json.h"
#include "fuzz/FuzzRig.h"
#include "fuzz/FuzzTarget.h"
#include "model/combat/BattleStatus.h"
#include "model/persistence/SaveJson.h"
#include "model/petbattle/ArenaPetTeamFactory.h"
#include "model/petbattle/PetBattleDataFactory.h"
#include "model/petbattle/PetBattleMatchEntry.h"
#include "model/petbattle/PetFightRules.h"
#include "model/petbattle/RankGain.h"
#include "model/save/SaveData.h"
#include "online/BackendMaster.h"

#include "online/Requests.h"
#include "server/GameService.h"
#include "title/TitleMaster.h"
#include "title/VersionChecker.h"

namespace vask {
namespace {

// Stands at the front of a kind to mark an upload. `InputOf` writes it, `Ask` strips it, and both
// targets use its absence to tell the fetches, whose answers have content.
constexpr std::string_view kPost = "POST ";

std::shared_ptr<GameService> OpenService(const FuzzRig& rig) {
    // An hour passes with each request, so that none is turned away by a rate limit.
    auto now = [time = int64_t{1'800'000'000}]() mutable { return time += 3'600; };
    // The step is added before the value is returned, so the first reading of the clock is
    // 1'800'003'600. The lambda carries its own count, which is why it must be mutable.
    Result<std::unique_ptr<GameService>> service = GameService::Open({.databaseFile = rig.folder() + "/fuzz.db",
                                                                      .assetsFolder = rig.assetsFolder(),
                                                                      .passwordRounds = 2,
                                                                      .now = now});
    if (!service) Panic(service.error().message);
    // The sole owner becomes a shared one here, which a lambda can capture and still be copied.
    return *std::move(service);
}

/// The kind is the path, after "POST " if it is one; the text is the form or the query.
FuzzInput InputOf(const HttpRequest& request) {
    // Cuts off everything before the path. A URL without "/Vask/" would make `find` return npos
    // and `substr` throw.
    const std::string url = request.url.substr(request.url.find("/Vask/"));
    if (request.method == HttpMethod::Post) return {std::string(kPost) + url, EncodeForm(request.form)};
    // "/Vask/a?b=1" gives the kind "/Vask/a" and the text "b=1". Without a question mark,
    // `substr(0, npos)` keeps the whole path and the text is empty.
    const size_t mark = url.find('?');
    return {url.substr(0, mark), mark == std::string::npos ? "" : url.substr(mark + 1)};
}

// Undoes `InputOf`: "POST /Vask/a" loses its first five characters and goes in as an upload to
// "/Vask/a", while "/Vask/a" goes in unchanged as a fetch.
ServiceAnswer Ask(GameService& service, const FuzzInput& input) {
    const bool isPost = input.kind.starts_with(kPost);
    return service.Handle({isPost, input.kind.substr(isPost ? kPost.size() : 0), input.text, "fuzz"});
}

/// One of each, in an order in which every fetch finds something.
std::vector<FuzzInput> SoundRequests() {
    using namespace Requests;
    // Works on copies, so the live save stays as it is. The rival's differing id makes the
    // requests built from it those of a second user.
    SaveData save = SaveData::Instance();
    save.saveSlots[1] = save.saveSlots[2] = {};
    SaveData rival = save;
    rival.userId = "1mw1mw1mw1mw";
    rival.firstSendBool = true;

    std::vector<FuzzInput> inputs{{std::string(Endpoint::kVersion), ""}};
    // Uploads precede the fetches that read them: the ranking, the rival's team and the take-over
    // are each sent before they are asked for. The team and the opponent list share the number 5
    // and must keep doing so.
    for (const HttpRequest& request :
         {Time(), Profile(save), Profile(rival), EndRank(save), ArenaOpponent(save), RankingUpload(save, 10, 61.5f),
          RankingFetch(save), TeamUpload(rival, PetBattleDataFactory::CreateFromCurrentSave(), 5),
          OpponentList(save, 5), TakeOverUpload(save), TakeOverFetch(save.password, save.userId),
          TakeOverConfirmation(save)}) {
        inputs.push_back(InputOf(request));
    }
    return inputs;
}

// Puts each listed opponent through the rank and pet calculations. The results are dropped, since
// what matters is that spoilt values get through them.
void MeetOpponents(const PetBattleEnemyListResponse& answer) {
    for (const PetBattleMatchEntry& opponent : ReadOpponents(answer.list)) {
        CalcAddRank(5, opponent.rank);
        for (const ArenaPetSnapshot& pet : ArenaPetTeamFactory::CreateFromPetBattleData(
                 opponent.battleData, PetFightRules::kOpponentTeam, ArenaPetTeamFactory::kFightingPlaces)) {
            PetFightRules::StartingStatus(pet.unitData);
        }
    }
}

/// Starts the operation that fetches this path. The answers to uploads have no content to read.
void StartFetch(std::string_view path, bool& isAccepted) {
    BackendMaster* backend = &*BackendMaster::Instance;
    // The callbacks hold `isAccepted` by reference, so the caller's variable must live until the
    // answer has been delivered. If no callback comes, it keeps the value the caller gave it.
    const auto done = [&isAccepted](ServerResult result) { isAccepted = result == ServerResult::Success; };
    if (path == Endpoint::kVersion) {
        TitleMaster::Instance->versionChecker->CheckServer(
            {backend, [&isAccepted](const std::optional<ServerStatus>& status) { isAccepted = status.has_value(); }});
    } else if (path == Endpoint::kTime) {
        backend->GetTimeData({backend, [&isAccepted](int64_t time) { isAccepted = time > 0; }});
    } else if (path == Endpoint::kRankingGet) {
        backend->GetRankingData({backend, done});
    } else if (path == Endpoint::kTakeOverGet) {
        backend->GetSaveData({backend, done}, "password", "user");
    } else if (path == Endpoint::kArenaEnemyGet) {
        backend->GetArenaEnemyData({backend, [done](ServerResult result, const ArenaEnemyResponse* answer) {
                                        if (answer) SaveData::CreateFromServerSaveData(answer->savedata);
                                        done(result);
                                    }});
    } else {
        // A path not named above ends up here, so a new fetch among the sound requests needs a
        // branch of its own.
        const auto listed = [done](ServerResult result, const PetBattleEnemyListResponse* answer) {
            if (answer) MeetOpponents(*answer);
            done(result);
        };
        backend->GetPetBattleEnemyList({backend, listed}, 5);
    }
}

}  // namespace

FuzzTarget AnswerTarget(FuzzRig& rig) {
    FuzzTarget target;
    const std::shared_ptr<GameService> service = OpenService(rig);
    // Uploads are put to the service as well, although their answers are not kept, because the
    // later fetches depend on what they stored.
    for (const FuzzInput& request : SoundRequests()) {
        const ServiceAnswer answer = Ask(*service, request);
        if (!request.kind.starts_with(kPost)) target.seeds.push_back({request.kind, answer.text});
    }
    // The lambda refers to the rig, which must therefore outlive the target, but holds its own
    // copy of the save. Each run restores that copy first, so nothing an earlier answer wrote
    // carries over into the next input.
    target.run = [&rig, save = SaveData::Instance()](const FuzzInput& input) {
        SaveData::Instance() = save;
        bool isAccepted = false;
        StartFetch(input.kind, isAccepted);
        rig.Answer(input.text);
        if (input.kind == Endpoint::kTakeOverGet && !isAccepted) {
            Require(SaveData::GetJson() == WriteSave(save), "a refused take-over leaves the save alone");
        }
        return isAccepted;
    };
    return target;
}

FuzzTarget RequestTarget(FuzzRig& rig) {
    // One service lives through all the runs, so an accepted upload can still shape the answer to
    // a much later fetch. That is why the answers to spoilt requests are parsed as well.
    return {SoundRequests(), [service = OpenService(rig)](const FuzzInput& input) {
                const ServiceAnswer answer = Ask(*service, input);
                Require(answer.status != ServiceStatus::Unavailable, "no request makes the server fail");
                const bool isAccepted = answer.status == ServiceStatus::Ok;
                if (isAccepted && !input.kind.starts_with(kPost)) {
                    Require(static_cast<bool>(Json::Parse(answer.text)), "whatever was uploaded, answers are JSON");
                }
                return isAccepted;
            }};
}

}  // namespace vask
