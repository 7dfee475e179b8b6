/*
 * Sends requests built by `Requests` and turns each response into a result for the caller. An
 * operation passes its request and a handler to `Send`, which starts a routine that waits for the
 * response and then runs the handler. Requests are built from the live save at the time of the
 * call, but handlers look the save up again when the answer arrives. A take-over uploads on the
 * old device, then fetches and confirms on the new one.
 */
#include "online/BackendMaster.h"

#include <utility>

#include "base/json/JsonReader.h"
#include "base/text/ParseNumber.h"
#include "engine/net/Fetch.h"
#include "engine/scene/Stage.h"
#include "model/LocalizationManager.h"
#include "model/PasswordGenerator.h"
#include "model/save/Current.h"
#include "online/FetchedSave.h"
#include "online/Requests.h"
#include "online/TimeStamper.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr size_t kPasswordLength = 9;
constexpr size_t kLongestLoggedAnswer = 500;

ServerResult ResultOf(const HttpResponse& response) {
    return response.isSuccess() ? ServerResult::Success : ServerResult::Failed;
}

ServerResult SuccessIf(bool isUsable) {
    return isUsable ? ServerResult::Success : ServerResult::Unusable;
}

// The two special values matter to the login: `kOffline` stops it, while `kTimeUnknown` lets it go
// on with the time stored in the slot. Other failures, such as a 404 or text that is no number,
// count as unknown too.
int64_t TimeOf(const HttpResponse& response) {
    if (BackendMaster::IsServerBusyButOnline(response)) return BackendMaster::kTimeUnknown;
    if (BackendMaster::IsClientOffline(response)) return BackendMaster::kOffline;

    // A time beyond the calendar would be saved as the day of the last reset, and no other would ever fall due.
    const std::optional<int64_t> time = response.isSuccess() ? ParseInt64(response.text) : std::nullopt;
    return time && *time > 0 && *time <= kLatestUnixTime ? *time : BackendMaster::kTimeUnknown;
}

// Fields that `Answer` lacks are ignored, so an answer with extra ones still reads. On a failure
// the log gets only the start of the text, which keeps a long answer from flooding it.
template <class Answer>
std::optional<Answer> ReadAnswer(std::string_view operation, const HttpResponse& response) {
    Answer answer;
    const Status read = FromJsonText(response.text, answer, UnknownFields::Ignore);
    if (read) return answer;
    LogWarning("{} 解析失敗: {}", operation, read.error().message);
    LogWarning("response text: {}", response.text.substr(0, kLongestLoggedAnswer));
    return std::nullopt;
}

ServerResult RestoreFrom(const HttpResponse& response) {
    if (!response.isSuccess()) return ServerResult::Failed;
    // The text "null" is a well-formed answer without a save, so it ends here with no warning in
    // the log.
    if (response.text == "null") return ServerResult::Unusable;

    Result<SaveData> fetched = ReadFetchedSave(response.text, SaveData::Instance());
    if (!fetched) {
        LogWarning("the take-over cannot be restored: {}", fetched.error().message);
        return ServerResult::Unusable;
    }
    // The live save is replaced only after the whole answer has been read and repaired, so a
    // damaged answer leaves it as it was.
    SaveData::Instance() = *std::move(fetched);
    return ServerResult::Success;
}

}  // namespace

void BackendMaster::OnCreate() {
    BecomeInstance(Instance, *this);
}

void BackendMaster::Send(HttpRequest request, Handler handler) {
    StartRoutine(Exchange(std::move(request), std::move(handler)));
}

// Both parameters are taken by value because the routine outlives the call to `Send`: references
// would dangle once it is suspended in the fetch.
Routine BackendMaster::Exchange(HttpRequest request, Handler handler) {
    const HttpResponse response = co_await Fetch(request);
    // Operations that report nothing, such as `SendMugenRankOnly`, pass no handler.
    if (handler) handler(response);
}

void BackendMaster::GetTimeData(Callback<int64_t> callback) {
    Send(Requests::Time(),
         [callback = std::move(callback)](const HttpResponse& response) { callback(TimeOf(response)); });
}

void BackendMaster::SendMyData(Done callback) {
    Send(Requests::Profile(SaveData::Instance()), [callback = std::move(callback)](const HttpResponse& response) {
        if (response.isSuccess()) {
            SaveData& save = SaveData::Instance();
            // These marks change only after a success. Until then `firstSendBool` keeps its value,
            // and the next upload picks the same endpoint as this one.
            save.firstSendBool = true;
            save.isFirstSlotDeleted = false;
            save.saveVersionCode = VERSION_CODE;
            SaveData::Save();
        } else {
            // The notice comes before the callback, so the player is told even when the caller
            // passed none.
            ShowNotice(LocalizationManager::GetCommon("profileUploadFailed", response.error));
        }
        callback(ResultOf(response));
    });
}

void BackendMaster::SendSaveData(Done callback) {
    SaveData& save = SaveData::Instance();
    // The password must be in the save before the request is built, since `TakeOverUpload` reads
    // it from there. The count and the day are also set first, so the uploaded copy already
    // includes this try.
    save.password = PasswordGenerator::GeneratePassword(kPasswordLength);
    ++save.hikitugiCount;
    save.beforeTransfarDay = TimeStamper::Instance->GetNowDay();
    SaveData::Save();

    Send(Requests::TakeOverUpload(save), [callback = std::move(callback)](const HttpResponse& response) {
        if (!response.isSuccess()) {
            // Undoes the marks made before sending. If today is day 20000, the stored day becomes
            // 19999 and no longer equals today, and the count drops back by one. The new password
            // stays in the save.
            SaveData::Instance().beforeTransfarDay = TimeStamper::Instance->GetNowDay() - 1;
            --SaveData::Instance().hikitugiCount;
        }
        callback(ResultOf(response));
    });
}

void BackendMaster::GetSaveData(Done callback, const std::string& pass, const std::string& userid) {
    Send(Requests::TakeOverFetch(pass, userid),
         [callback = std::move(callback)](const HttpResponse& response) { callback(RestoreFrom(response)); });
}

void BackendMaster::SendSavedData() {
    // The password and user id come from the live save, so this has to follow a successful
    // `GetSaveData`; earlier it would confirm with the values of the save that was there before.
    Send(Requests::TakeOverConfirmation(SaveData::Instance()));
}

void BackendMaster::GetRankingData(Done callback) {
    Send(Requests::RankingFetch(SaveData::Instance()),
         [this, callback = std::move(callback)](const HttpResponse& response) {
             if (!response.isSuccess()) return callback(ServerResult::Failed);
             auto rows = ReadAnswer<std::vector<ServerRankingData>>("GetRankingData", response);
             if (!rows) return callback(ServerResult::Unusable);
             // The list is stored before the callback runs, because the callback gets only the
             // result and its owner reads the rows from here. After a failure the previous list
             // stays.
             rankingList = std::move(rows);
             callback(ServerResult::Success);
         });
}

void BackendMaster::SendRankingData(Done callback, int currentMugenRank) {
    if (!SendEnableCheck()) return;
    // The check above has established that `loginSlotNum` is 0. The time read here therefore
    // belongs with the name and pictures, which `RankingUpload` takes from the first slot.
    const float bestTime = CurrentSlot().GetMugenSaveData(currentMugenRank).bestTime;
    Send(Requests::RankingUpload(SaveData::Instance(), currentMugenRank, bestTime),
         [callback = std::move(callback)](const HttpResponse& response) {
             callback(ResultOf(response));
             if (!response.isSuccess()) LogWarning("エラー");
         });
}

void BackendMaster::SendMugenRankOnly() {
    Send(Requests::EndRank(SaveData::Instance()));
}

void BackendMaster::SendPetBattleData(Done callback, const PetBattleData& battleData, int rank) {
    if (!SendEnableCheck()) return;
    Send(Requests::TeamUpload(SaveData::Instance(), battleData, rank),
         [callback = std::move(callback)](const HttpResponse& response) { callback(ResultOf(response)); });
}

void BackendMaster::GetPetBattleEnemyList(Fetched<PetBattleEnemyListResponse> callback, int myRank) {
    Send(Requests::OpponentList(SaveData::Instance(), myRank),
         [callback = std::move(callback)](const HttpResponse& response) {
             if (!response.isSuccess()) return callback(ServerResult::Failed, nullptr);
             const auto answer = ReadAnswer<PetBattleEnemyListResponse>("GetPetBattleEnemyList", response);
             if (!answer) return callback(ServerResult::Unusable, nullptr);
             // Success needs both flags and at least one opponent. If one of these is missing, the
             // callback gets `Unusable` together with the parsed answer, so a pointer that is not
             // null does not by itself mean a usable list.
             callback(SuccessIf(answer->ok && answer->found && !answer->list.empty()), &*answer);
         });
}

void BackendMaster::GetArenaEnemyData(Fetched<ArenaEnemyResponse> callback) {
    Send(Requests::ArenaOpponent(SaveData::Instance()), [callback = std::move(callback)](const HttpResponse& response) {
        if (!response.isSuccess()) {
            LogWarning("取得失敗");
            LogWarning("Error: {}", response.error);
            LogWarning("ResponseCode: {}", response.status);
            return callback(ServerResult::Failed, nullptr);
        }
        const auto answer = ReadAnswer<ArenaEnemyResponse>("GetArenaEnemyData", response);
        if (!answer) return callback(ServerResult::Unusable, nullptr);
        // As with the opponent list, an answer that was read but lacks a flag is passed on with
        // `Unusable`.
        callback(SuccessIf(answer->ok && answer->found), &*answer);
    });
}

bool BackendMaster::SendEnableCheck() {
    return SaveData::Instance().loginSlotNum == 0;
}

bool BackendMaster::IsServerBusyButOnline(const HttpResponse& response) {
    // Only these four statuses count as busy. A 404 or 501 is a failure of another kind.
    const int status = response.status;
    return response.result == HttpResult::HttpError &&
           (status == 500 || status == 502 || status == 503 || status == 504);
}

bool BackendMaster::IsClientOffline(const HttpResponse& response) {
    // 0 is no HTTP status, so it counts as offline whatever `result` says.
    return response.result == HttpResult::ConnectionError || response.status == 0;
}

}  // namespace vask
