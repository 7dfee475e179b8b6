/*
 * Splits a species' column into effects with the level each requires, and gives those a pet has
 * reached back as joined text or as icon flags. Both results come from `Parse` by way of
 * `UnlockedParams`, so they agree on what is unlocked. A piece that does not form a complete level
 * gate is kept whole, as an effect held from level 1.
 */
#include "model/pet/PetParamsParser.h"

#include <algorithm>
#include <optional>

#include "base/text/ParseNumber.h"
#include "base/text/Strings.h"
#include "model/accessory/EffectKeys.h"

namespace vask {
namespace {

/// The two halves of "Lv=30_DEF:7".
struct GatedParam {
    // Both are views into the text given to `SplitAtGate`, which has to outlive them.
    std::string_view digits;
    std::string_view param;
};

/// Moves past a word, in either case, and the white space after it.
bool Skip(std::string_view& text, std::string_view word) {
    // `substr` stops at the end of the text, so one shorter than the word just fails to match. On
    // failure `text` is left untouched.
    if (!EqualsIgnoringCase(text.substr(0, word.size()), word)) return false;
    text = Trim(text.substr(word.size()));
    return true;
}

/// Nothing unless the trimmed piece is "Lv", '=', digits, underscores or white space, and something more.
std::optional<GatedParam> SplitAtGate(std::string_view piece) {
    // The words are cut from this function's own copy of the view, so the caller still has the
    // whole piece if the gate turns out incomplete.
    if (!Skip(piece, "Lv") || !Skip(piece, "=")) return std::nullopt;
    const std::string_view digits(piece.begin(), std::ranges::find_if_not(piece, IsDigit));
    const std::string_view afterDigits = piece.substr(digits.size());

    std::string_view param = Trim(afterDigits);
    while (param.size() > 1 && param.front() == '_') param = Trim(param.substr(1));
    // Equal sizes mean that nothing was removed between the digits and the effect. "Lv=30DEF:7"
    // and a bare "Lv=30" are therefore not gates, while "Lv=30_DEF:7" yields "30" and "DEF:7".
    if (digits.empty() || param.size() == afterDigits.size()) return std::nullopt;
    return GatedParam{digits, param};
}

std::vector<std::string> UnlockedParams(std::string_view csvParams, int level) {
    std::vector<std::string> params;
    for (auto& entry : PetParamsParser::Parse(csvParams)) {
        if (entry.requiredLevel <= level) params.push_back(std::move(entry.param));
    }
    return params;
}

/// Empty for an effect without a separator.
std::string_view KeyOf(std::string_view param) {
    const size_t separator = FindKeySeparator(param);
    return separator == param.npos ? std::string_view() : param.substr(0, separator);
}

std::string_view WithoutSuffix(std::string_view key) {
    for (const std::string_view suffix : {kMultSuffix, kFinalSuffix}) {
        if (key.ends_with(suffix)) return key.substr(0, key.size() - suffix.size());
    }
    return key;
}

}  // namespace

std::vector<PetParamsParser::LvEntry> PetParamsParser::Parse(std::string_view csvParams) {
    std::vector<LvEntry> entries;
    // One separator is left, so a single split does. The string needs a name because the pieces
    // are views into it throughout the loop.
    const std::string column = ReplaceAll(csvParams, ",", ";");
    for (std::string_view piece : Split(column, ';')) {
        piece = Trim(piece);
        if (piece.empty()) continue;
        const std::optional<GatedParam> gated = SplitAtGate(piece);
        if (!gated) {
            entries.push_back({1, std::string(piece)});
        } else if (const std::optional<int> level = ParseInt(gated->digits)) {
            // A gate of "Lv=0" is raised to 1, the same level as an effect without a gate.
            entries.push_back({std::max(1, *level), std::string(gated->param)});
        }
    }
    return entries;
}

std::string PetParamsParser::BuildUnlockedParamsString(std::string_view csvParams, int currentLevel,
                                                       std::string_view delimiter) {
    return Join(UnlockedParams(csvParams, currentLevel), delimiter);
}

PetParamsParser::StatusIconFlags PetParamsParser::BuildStatusIconFlags(std::string_view csvParams, int currentLevel) {
    StatusIconFlags flags{};
    for (const std::string& param : UnlockedParams(csvParams, currentLevel)) {
        const int icon = GetStatusIconIndexFromKey(KeyOf(param));
        if (icon != kNoIcon) flags[static_cast<size_t>(icon)] = true;
    }
    return flags;
}

int PetParamsParser::GetStatusIconIndexFromKey(std::string_view key) {
    // The suffix test below is case-sensitive, so the key is put in upper case first. "atk_mult"
    // becomes "ATK_MULT", then "ATK", and shares the icon of the plain stat.
    const std::string upper = ToUpper(Trim(key));
    const std::string_view name = WithoutSuffix(upper);
    if (const auto stat = StatForKey(name)) return static_cast<int>(*stat);
    if (name == kMovKey) return kMovIcon;
    return MiscEffectForKey(name) ? kMiscIcon : kNoIcon;
}

}  // namespace vask
