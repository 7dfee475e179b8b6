/*
 * Fetches the server's version record in a routine and hands it to a callback. ReadStatus folds a
 * failed request, broken JSON, a missing version and unreadable fields into one error, which is
 * logged with its cause but reaches the callback as a plain none.
 */
#include "title/VersionChecker.h"

#include "base/Log.h"
#include "base/json/Json.h"
#include "base/json/JsonReader.h"
#include "base/text/ParseNumber.h"
#include "engine/net/Fetch.h"
#include "online/ServerAddress.h"
#include "protocol/Endpoints.h"

namespace vask {
namespace {

Result<ServerStatus> ReadStatus(const HttpResponse& response) {
    if (!response.isSuccess()) return Fail("{}", response.error);
    const Result<Json> json = Json::Parse(response.text);
    if (!json) return json.error();
    // Without this, any JSON object at all would pass for version 0.
    if (!(*json)["version"].IsInteger()) return Fail("the answer names no version");

    ServerStatus status;
    // Fields that this build does not know are ignored, so the server can add some without
    // shutting out builds already installed.
    if (Status read = FromJson(*json, status, UnknownFields::Ignore); !read) return read.error();
    return status;
}

}  // namespace

void VersionChecker::CheckServer(OnComplete onComplete) {
    StartRoutine(CheckServerCoroutine(std::move(onComplete)));
}

Routine VersionChecker::CheckServerCoroutine(OnComplete onComplete) {
    const HttpRequest request = HttpRequest::Get(ServerAddress::Get().Url(Endpoint::kVersion));
    const HttpResponse response = co_await Fetch(request);
    const Result<ServerStatus> status = ReadStatus(response);
    if (!status) LogError("取得失敗: {}", status.error().message);
    onComplete(status ? std::optional(*status) : std::nullopt);
}

int VersionChecker::ConvertVersionString(std::string_view versionString) {
    std::string digits(versionString);
    std::erase(digits, '.');
    const std::optional<int> number = ParseInt(digits);
    if (!number) LogError("Failed to convert version string to number");
    // Zero is below any positive server version, so in TitleMaster a string that does not convert
    // leads to the store panel.
    return number.value_or(0);
}

}  // namespace vask
