#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpMessages.h"
#include "engine/scene/Component.h"
#include "online/ServerResult.h"
#include "protocol/Endpoints.h"
#include "protocol/ServerRecords.h"

namespace vask {

struct PetBattleData;

/// The game's client of its server, with one operation for each endpoint. Each sends one request, never repeats it,
/// and reports once, on a later frame. A callback may be empty.
class BackendMaster : public Component {
public:
    using Done = Callback<ServerResult>;

    /// The answer is null when there is none to read, and lasts only for the call.
    template <class Answer>
    using Fetched = Callback<ServerResult, const Answer*>;

    static constexpr int VERSION_CODE = kProtocolVersion;

    /// What `GetTimeData` reports in place of a time.
    static constexpr int64_t kTimeUnknown = 0;
    static constexpr int64_t kOffline = -1;

    static inline Ref<BackendMaster> Instance;

    /// The last ranking that arrived.
    std::optional<std::vector<ServerRankingData>> rankingList;

    void GetTimeData(Callback<int64_t> callback);

    /// Uploads the profile and the whole save. A failure is shown to the player.
    void SendMyData(Done callback = {});

    /// Makes a new password and leaves the save on the server for another device. A failure gives the day's try back.
    void SendSaveData(Done callback);

    /// On success, and only then, the live save has been replaced in memory. Write it, then call `SendSavedData`.
    void GetSaveData(Done callback, const std::string& pass, const std::string& userid);

    /// Tells the server that the live save has arrived, after which it cannot be fetched again.
    void SendSavedData();

    void GetRankingData(Done callback);
    void SendMugenRankOnly();

    /// Unless `SendEnableCheck` holds, these two send nothing and never report.
    void SendRankingData(Done callback, int currentMugenRank);
    void SendPetBattleData(Done callback, const PetBattleData& battleData, int rank);

    void GetPetBattleEnemyList(Fetched<PetBattleEnemyListResponse> callback, int myRank);
    void GetArenaEnemyData(Fetched<ArenaEnemyResponse> callback);

    /// Only the first slot competes with other players.
    static bool SendEnableCheck();
    static bool IsServerBusyButOnline(const HttpResponse& response);
    static bool IsClientOffline(const HttpResponse& response);

private:
    using Handler = std::function<void(const HttpResponse&)>;

    void OnCreate() override;

    void Send(HttpRequest request, Handler handler = {});
    Routine Exchange(HttpRequest request, Handler handler);
};

}  // namespace vask
