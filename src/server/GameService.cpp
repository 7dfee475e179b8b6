/*
 * Answers a request by looking up its path in a fixed table and calling the function held there.
 * `Open` reads the house teams, opens the database and builds the desks, which share that
 * database. `Handle` then checks path, method and size, charges uploads to the client's allowance,
 * decodes the fields and passes them on in a `Call`. Routes that carry a whole save also hold a
 * permit of `saveReaders` while they are answered.
 */
#include "server/GameService.h"

#include <algorithm>
#include <ctime>
#include <semaphore>

#include "base/json/JsonWriter.h"
#include "protocol/Endpoints.h"
#include "server/desks/HouseTeams.h"
#include "server/desks/PetBattleDesk.h"
#include "server/desks/ProfileDesk.h"
#include "server/desks/RankingDesk.h"
#include "server/desks/RateLimit.h"
#include "server/desks/TakeOverDesk.h"
#include "server/store/Schema.h"

namespace vask {

/// The parts of the service, and which of them answers each path.
struct GameService::Desks {
    /// What a request costs beyond its answer.
    enum class Cost { None, Upload, Save };

    struct Route {
        bool isPost;
        std::string_view path;
        // A plain function pointer, so the lambdas in the table may capture nothing and reach the
        // desks through their first argument.
        ServiceAnswer (*answer)(Desks&, Call&);
        Cost cost = Cost::None;
    };
    static const Route* FindRoute(std::string_view path);

    // The order matters: members are initialised from the top down, and those below take their
    // settings from `options` and a reference to `*database`. They are also destroyed before it.
    ServiceOptions options;
    std::unique_ptr<Database> database;
    PetBattleDesk petBattles;
    ProfileDesk profiles{*database};
    RankingDesk ranking{*database};
    TakeOverDesk takeOvers{*database, options.passwordRounds, options.limits};
    RateLimit uploads{options.limits.uploadBytes, ServiceLimits::kSeconds};
    std::counting_semaphore<> saveReaders{options.limits.savesAtOnce};
};

const GameService::Desks::Route* GameService::Desks::FindRoute(std::string_view path) {
    using namespace Endpoint;
    constexpr bool kGet = false;
    constexpr bool kPost = true;
    constexpr Cost kUpload = Cost::Upload;
    constexpr Cost kSave = Cost::Save;
    // Static, because the pointer returned from here into the table is used after the call.
    static constexpr Route kRoutes[] = {
        {kGet, kVersion,
         [](Desks& at, Call&) { return ServiceAnswer::Ok(ToJson(ServerStatus{at.options.lowestGameVersion})); }},
        {kGet, kTime, [](Desks&, Call& call) { return ServiceAnswer::Ok(std::to_string(call.now)); }},
        {kPost, kNewProfilePost, [](Desks& at, Call& call) { return at.profiles.Upload(call); }, kSave},
        {kPost, kProfilePost, [](Desks& at, Call& call) { return at.profiles.Upload(call); }, kSave},
        {kPost, kEndRankPost, [](Desks& at, Call& call) { return at.profiles.UploadEndRank(call); }, kUpload},
        {kGet, kArenaEnemyGet, [](Desks& at, Call& call) { return at.profiles.FetchArenaOpponent(call); }},
        {kPost, kTakeOverPost, [](Desks& at, Call& call) { return at.takeOvers.Upload(call); }, kSave},
        {kGet, kTakeOverGet, [](Desks& at, Call& call) { return at.takeOvers.Fetch(call); }},
        {kPost, kTakeOverConfirm, [](Desks& at, Call& call) { return at.takeOvers.Confirm(call); }},
        {kPost, kRankingPost, [](Desks& at, Call& call) { return at.ranking.Upload(call); }, kUpload},
        {kGet, kRankingGet, [](Desks& at, Call& call) { return at.ranking.Fetch(call); }},
        {kPost, kPetBattlePost, [](Desks& at, Call& call) { return at.petBattles.Upload(call); }, kUpload},
        {kGet, kPetBattleEnemyGet, [](Desks& at, Call& call) { return at.petBattles.FetchOpponents(call); }},
    };
    const Route* route = std::ranges::find(kRoutes, path, &Route::path);
    return route == std::end(kRoutes) ? nullptr : route;
}

Result<std::unique_ptr<GameService>> GameService::Open(ServiceOptions options) {
    // Read before the database is opened, so that a failure here leaves no new database file
    // behind.
    Result<std::vector<PetBattleEnemyEntry>> houseTeams = ReadHouseTeams(options.assetsFolder);
    if (!houseTeams) return houseTeams.error();
    Result<std::unique_ptr<Database>> database = Database::Open(options.databaseFile, kSchema);
    if (!database) return database.error();
    // Must be set before the options are moved, since `Handle` calls `now` without checking it.
    if (!options.now) options.now = [] { return int64_t{std::time(nullptr)}; };

    // Taken before the pointer is moved into `Desks`. The move hands over ownership but leaves the
    // database where it is, so the reference stays valid.
    Database& store = **database;
    std::unique_ptr<Desks> desks(new Desks{std::move(options), *std::move(database), {store, *std::move(houseTeams)}});
    return std::unique_ptr<GameService>(new GameService(std::move(desks)));
}

GameService::GameService(std::unique_ptr<Desks> desks) : desks_(std::move(desks)) {}

// Defined here because deleting `Desks` needs its full definition, which the header does not have.
GameService::~GameService() = default;

ServiceAnswer GameService::Handle(const ServiceRequest& request) {
    const Desks::Route* route = Desks::FindRoute(request.path);
    if (!route) return {ServiceStatus::NotFound, "no such path"};
    if (route->isPost != request.isPost) return {ServiceStatus::WrongMethod, "wrong method"};
    if (request.fields.size() > kMaxRequestBytes) return {ServiceStatus::TooLarge, "too large"};
    // Read once, so that the rate limit and the desk work with the same time.
    const int64_t now = desks_->options.now();
    // Charged before the work, so that what is refused for its size costs its sender too.
    constexpr int64_t kLeastUploadCost = 1024;  // About what a small row takes with its index.
    // Fields of 200 bytes are charged as 1024, fields of 5000 bytes as 5000.
    const int64_t cost = std::max<int64_t>(static_cast<int64_t>(request.fields.size()), kLeastUploadCost);
    // For a route without a cost the test stops before `Take`, so fetching uses up none of the
    // upload allowance.
    if (route->cost != Desks::Cost::None && !desks_->uploads.Take(request.client, now, cost)) {
        return {ServiceStatus::TooManyRequests, "too many uploads"};
    }
    Result<FormFields> fields = DecodeForm(request.fields);
    if (!fields) return {ServiceStatus::Malformed, "broken encoding"};

    Call call{Form(*std::move(fields), desks_->options.limits.largestSave), request.client, now};
    if (route->cost != Desks::Cost::Save) return route->answer(*desks_, call);
    // Blocks the calling thread until a permit is free: with `savesAtOnce` at 2, a third save
    // waits for one of the others to be answered.
    desks_->saveReaders.acquire();
    ServiceAnswer answer = route->answer(*desks_, call);
    desks_->saveReaders.release();
    return answer;
}

}  // namespace vask
