/*
 * Translates between effect keys and their enumerations, in both directions, through two arrays
 * whose positions match the enumerators' values. The parser uses one direction and the display the
 * other.
 */
#include "model/accessory/EffectKeys.h"

#include <algorithm>
#include <span>

namespace vask {

namespace {

// Each in the order of its enumeration.
constexpr std::string_view kStatKeys[] = {"VIT", "SPD", "ATK", "INT", "DEF", "M_DEF", "LUK"};
// A new enumerator needs its key at the same position, or the later ones shift.
constexpr std::string_view kMiscKeys[] = {"REGEN_HEAL",    "REGEN_RATE", "REGEN_TICK", "SP_REGEN_HEAL", "SP_REGEN_RATE",
                                          "SP_REGEN_TICK", "EXP_GAIN",   "DROP_RATE",  "CAPTURE_RATE"};

template <class Enum>
std::optional<Enum> FindKey(std::span<const std::string_view> keys, std::string_view key) {
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return std::nullopt;
    // The position is the enumerator's value: "REGEN_TICK" at 2 is `MiscEffect::RegenTick`.
    return static_cast<Enum>(found - keys.begin());
}

}  // namespace

size_t FindKeySeparator(std::string_view effect) {
    const size_t colon = effect.find(':');
    // A colon wins even after an equals sign: "ATK=1:2" has the key "ATK=1".
    return colon != effect.npos ? colon : effect.find('=');
}

std::string_view StatKeyFor(StatusType stat) {
    return kStatKeys[IndexOf(stat)];
}

std::string_view MiscKeyFor(MiscEffect effect) {
    return kMiscKeys[static_cast<size_t>(effect)];
}

std::optional<StatusType> StatForKey(std::string_view key) {
    return FindKey<StatusType>(kStatKeys, key);
}

std::optional<MiscEffect> MiscEffectForKey(std::string_view key) {
    return FindKey<MiscEffect>(kMiscKeys, key);
}

}  // namespace vask
