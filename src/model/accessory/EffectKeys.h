#pragma once

#include <optional>
#include <string_view>

#include "model/accessory/AccessoryEffects.h"

// How effects are spelt in a parameter text. The same keys name their labels in the accessory string table.

namespace vask {

inline constexpr std::string_view kMovKey = "MOV";
inline constexpr std::string_view kMultSuffix = "_MULT";
inline constexpr std::string_view kFinalSuffix = "_FINAL";

/// Where the key of an effect ends: at its first ':', or without one at its first '='. `npos` when it has neither.
size_t FindKeySeparator(std::string_view effect);

std::string_view StatKeyFor(StatusType stat);
std::string_view MiscKeyFor(MiscEffect effect);

// These take a key in upper case.
std::optional<StatusType> StatForKey(std::string_view key);
std::optional<MiscEffect> MiscEffectForKey(std::string_view key);

}  // namespace vask
