#include "playtest/monkey/SaveChecks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/json/Json.h"
#include "model/persistence/SaveJson.h"
#include "model/save/SaveData.h"

namespace vask {
namespace {

/// Members that hold a choice rather than an amount, with -1 for "none": chosen pieces, shortcuts, the attribute.
constexpr std::array<std::string_view, 6> kChoices = {"setAcceList",  "setMagicList",         "setPetList",
                                                      "shortCutList", "bestMugenStageNumber", "attributeNum"};

bool IsAllowed(int64_t number, std::string_view key) {
    return number >= 0 || (number == -1 && std::ranges::find(kChoices, key) != kChoices.end());
}

void Walk(const Json& json, const std::string& path, std::string_view key, std::vector<std::string>& found) {
    if (json.IsObject()) {
        for (const Json::Member& member : json.members()) {
            Walk(member.value, path + "." + member.key, member.key, found);
        }
    } else if (json.IsArray()) {
        for (size_t index = 0; index < json.items().size(); ++index) {
            Walk(json.items()[index], fmt::format("{}[{}]", path, index), key, found);
        }
    } else if (json.IsInteger()) {
        if (!IsAllowed(json.integer(), key)) found.push_back(fmt::format("{} = {}", path, json.integer()));
    } else if (json.IsNumber()) {
        const double number = json.number();
        if (!std::isfinite(number) || number < 0) found.push_back(fmt::format("{} = {}", path, number));
    }
}

}  // namespace

std::vector<std::string> FindNegativeAmounts(std::string_view saveJson) {
    const Result<Json> json = Json::Parse(saveJson);
    if (!json) return {fmt::format("the save cannot be read: {}", json.error().message)};
    std::vector<std::string> found;
    Walk(*json, "", "", found);
    for (std::string& path : found) path.erase(0, path.starts_with('.') ? 1 : 0);
    return found;
}

Status CheckLiveSaveRoundTrip() {
    const std::string written = SaveData::GetJson();
    const Result<SaveData> read = ReadSave(written);
    if (!read) return Fail("the live save cannot be read back: {}", read.error().message);
    const std::string again = WriteSave(*read);
    if (again == written) return {};
    const auto [differs, unused] = std::ranges::mismatch(written, again);
    const auto at = static_cast<size_t>(differs - written.begin());
    const size_t from = at < 60 ? 0 : at - 60;
    return Fail("the live save reads back otherwise, at \"{}\" against \"{}\"", written.substr(from, 120),
                again.substr(from, 120));
}

}  // namespace vask
