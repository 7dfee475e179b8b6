#include "playtest/monkey/SaveChecks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <type_traits>

#include "model/persistence/SaveJson.h"
#include "model/save/SaveData.h"

namespace vask {
namespace {

/// Members that hold a choice rather than an amount, with -1 for "none": chosen pieces, shortcuts, the attribute and
/// a quest's species.
constexpr std::array<std::string_view, 7> kChoices = {"setAcceList",    "setMagicList",         "setPetList",
                                                      "shortCutList",   "bestMugenStageNumber", "attributeNum",
                                                      "tartgetEnemyNum"};

/// Members that hold a moment rather than an amount. A boss that has never fallen has 0, and an item that hurries its
/// return moves that back past zero.
constexpr std::array<std::string_view, 1> kMoments = {"beforeDeathTime"};

bool IsAllowed(int64_t number, std::string_view key) {
    if (number >= 0 || std::ranges::find(kMoments, key) != kMoments.end()) return true;
    return number == -1 && std::ranges::find(kChoices, key) != kChoices.end();
}

/// Visits every number below a value, through records, lists and fixed arrays, and notes those that are wrong.
class AmountWalker {
public:
    explicit AmountWalker(std::vector<std::string>& found) : found_(found) {}

    template <class T>
    void Walk(const T& value, const std::string& path, std::string_view key) {
        if constexpr (HasFields<T>) {
            value.ForEachField([&](std::string_view name, const auto& field) {
                Walk(field, path.empty() ? std::string(name) : fmt::format("{}.{}", path, name), name);
            });
        } else if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
            return;
        } else if constexpr (std::is_integral_v<T>) {
            if (!IsAllowed(value, key)) found_.push_back(fmt::format("{} = {}", path, value));
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value) || value < 0) found_.push_back(fmt::format("{} = {}", path, value));
        } else if constexpr (std::ranges::range<T>) {
            size_t index = 0;
            for (const auto& item : value) Walk(item, fmt::format("{}[{}]", path, index++), key);
        }
    }

private:
    std::vector<std::string>& found_;
};

}  // namespace

std::vector<std::string> FindNegativeAmounts(const SaveData& save) {
    std::vector<std::string> found;
    AmountWalker(found).Walk(save, "", "");
    return found;
}

std::string WhereTheyDiffer(const std::string& expected, const std::string& found) {
    const auto [differs, unused] = std::ranges::mismatch(expected, found);
    const auto at = static_cast<size_t>(differs - expected.begin());
    const size_t from = at < 60 ? 0 : at - 60;
    return fmt::format("at \"{}\" against \"{}\"", expected.substr(from, 120),
                       from < found.size() ? found.substr(from, 120) : "");
}

Status CheckSaveRoundTrip(const std::string& written) {
    const Result<SaveData> read = ReadSave(written);
    if (!read) return Fail("the live save cannot be read back: {}", read.error().message);
    const std::string again = WriteSave(*read);
    if (again == written) return {};
    return Fail("the live save reads back otherwise, {}", WhereTheyDiffer(written, again));
}

Status CheckLiveSaveRoundTrip() {
    return CheckSaveRoundTrip(SaveData::GetJson());
}

}  // namespace vask
