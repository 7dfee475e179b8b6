/*
 * Words a parameter text as lines for the player, such as a label followed by "+5%". The text is
 * parsed afresh and its values go through the same scaling functions as the registry's sums, so a
 * change to the scaling reaches both. Labels come from the accessory string table under the same
 * keys that the parser reads, and a key without a label is shown as it is.
 */
#include "base/text/FormatText.h"
#include "base/text/Strings.h"
#include "model/LocalizationManager.h"
#include "model/accessory/AccessoryEffectRegistry.h"
#include "model/accessory/EffectKeys.h"
#include "model/accessory/EffectScaling.h"

namespace vask {

using namespace effect_scaling;

namespace {

/// A gain or a loss: "+6" or "-1", never "+-1".
std::string_view SignOf(auto value) {
    // A negative number already brings its own minus when formatted. Zero gets a plus.
    return value < 0 ? "" : "+";
}

std::string AddLine(std::string_view key, int64_t add) {
    return FormatText("{0}{1}{2}", AccessoryEffectRegistry::LabelAcce(key), SignOf(add), add);
}

std::string PercentLine(std::string_view label, float rate) {
    // Takes a fraction and shows at most one decimal: 0.125 becomes "+12.5%".
    return FormatText("{0}{1}{2:0.#}%", label, SignOf(rate), rate * 100.0f);
}

std::string CoefficientLine(StatusType stat, std::string_view suffix, float coefficient) {
    const std::string_view statKey = StatKeyFor(stat);
    // Tries a label of its own first, such as that of "ATK_MULT", then the plain stat's "ATK".
    // With neither, the line starts with "ATK" itself.
    return PercentLine(AccessoryEffectRegistry::LabelAcce(std::string(statKey).append(suffix), statKey), coefficient);
}

std::string MiscLine(MiscEffect effect, float value, int level) {
    const std::string_view key = MiscKeyFor(effect);
    switch (effect) {
        case MiscEffect::RegenHeal:
        case MiscEffect::SpRegenHeal:
            // Rounded for display only. A heal of 3 at level 2 reads "+4", while SumRegen adds
            // 3.6.
            return AddLine(key, RoundToInt64(ScaleHeal(value, level)));
        case MiscEffect::RegenTick:
        case MiscEffect::SpRegenTick:
            // A tick is a duration and not a gain, so it has no sign: 2 seconds at level 11 read
            // "1.8s".
            return FormatText("{0}{1:0.##}s", AccessoryEffectRegistry::LabelAcce(key), ScaleTick(value, level));
        default:
            return PercentLine(AccessoryEffectRegistry::LabelAcce(key), ScaleRate(value, level));
    }
}

}  // namespace

std::vector<std::string> AccessoryEffectRegistry::BuildDisplayLinesFromParams(std::string_view paramStr, int level) {
    // Does not consult the registry's map, so unreleased accessories can be described too.
    // Warnings from here carry an empty context.
    const AccessoryEffects effects = ParseParams(paramStr, "");
    std::vector<std::string> lines;
    // The lines are grouped by kind, and the order of the text holds only within a group:
    // "ATK_MULT=5%;DEF:3" lists DEF first.
    for (const auto& [stat, add] : effects.flat) lines.push_back(AddLine(StatKeyFor(stat), ScaleFlat(add, level)));
    for (const auto& [stat, coefficient] : effects.mult) {
        lines.push_back(CoefficientLine(stat, kMultSuffix, ScaleMultiplier(coefficient, level)));
    }
    for (const auto& [stat, coefficient] : effects.final) {
        lines.push_back(CoefficientLine(stat, kFinalSuffix, ScaleMultiplier(coefficient, level)));
    }
    // Movement that cancels out to 0 gets no line, whereas a flat stat that does so still shows
    // "+0", because its entry exists.
    if (effects.movAdd != 0) lines.push_back(AddLine(kMovKey, ScaleMov(effects.movAdd, level)));
    for (const auto& [effect, value] : effects.misc) lines.push_back(MiscLine(effect, value, level));
    return lines;
}

std::string AccessoryEffectRegistry::BuildDisplayTextFromParams(std::string_view paramStr, int level,
                                                                std::optional<std::string_view> separator) {
    // A separator that is given but empty is still used; only an absent one falls back to the
    // language's.
    return Join(BuildDisplayLinesFromParams(paramStr, level),
                separator.value_or(LocalizationManager::IsJapanese() ? "・" : " / "));
}

std::string AccessoryEffectRegistry::LabelAcce(std::string_view primaryKey, std::string_view fallbackBaseKey) {
    if (auto text = TryAcce(primaryKey)) return *std::move(text);
    // Recurses once at most, since the inner call has no fallback and returns its key when there
    // is no label.
    return fallbackBaseKey.empty() ? std::string(primaryKey) : LabelAcce(fallbackBaseKey);
}

std::optional<std::string> AccessoryEffectRegistry::TryAcce(std::string_view key) {
    // A label is optional, and asking for a missing text would log an error.
    if (!StringTables::Exists() || !StringTables::Get().Has(LocalizationManager::acceTable, key)) return std::nullopt;
    std::string text = LocalizationManager::GetAcce(key);
    // A blank label counts as none, so that LabelAcce moves on to its fallback.
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace vask
