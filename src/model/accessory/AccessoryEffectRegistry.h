#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/accessory/AccessoryEffects.h"

namespace vask {

struct AccessoryTable;

/// Reads effects from parameter texts such as "ATK:10; DEF_MULT=5%", keeps those of every released accessory, adds
/// them up for what the hero wears and words them for the screens.
class AccessoryEffectRegistry {
public:
    /// Accessory numbers. A repeated one counts each time; one without effects counts for nothing.
    using Ids = std::span<const int>;
    using LevelOf = std::function<int(int saveNumber)>;

    /// Every `tickSec` seconds, `healFlat` plus the fraction `rate` of the maximum comes back.
    struct RegenTickSpec {
        float healFlat = 0;
        float rate = 0;
        float tickSec = 0;
    };

    /// Sums of coefficients by stat. Each accessory's share is clamped; the sums are not.
    struct StatMods {
        std::array<float, kStatusCount> sumMult{};
        std::array<float, kStatusCount> sumFinal{};
    };

    /// A malformed token is skipped with a warning that names `context`; the rest of the text still applies.
    static AccessoryEffects ParseParams(std::string_view paramStr, std::string_view context);

    static void BuildFrom(const AccessoryTable& table);
    /// Builds from the table's asset unless already built. Every sum does this first.
    static void EnsureBuilt();
    static void Rebuild();

    /// At least 1, also for an accessory without a record.
    static int GetAccessoryLevelFromSave(int saveNumber);

    static std::array<int64_t, kStatusCount> BuildFlatAddsArrayWithLevels(Ids ids, const LevelOf& getLevel);
    static StatMods SumStatModsWithLevels(Ids ids, const LevelOf& getLevel);
    static int32_t SumFlatMovWithLevels(Ids ids, const LevelOf& getLevel);
    /// At the saved levels.
    static float SumMiscFloat(Ids ids, MiscEffect key);
    static float SumMiscFloatWithLevels(Ids ids, MiscEffect key, const LevelOf& getLevel, bool isTick);

    /// HP regeneration. The shortest tick wins; `defaultTick` applies only when no accessory has one.
    static RegenTickSpec BuildRegenTickSpecWithLevels(Ids ids, float defaultTick, const LevelOf& getLevel);
    /// The same for any three keys, whatever the levels.
    static RegenTickSpec BuildRegenTickSpec(Ids ids, MiscEffect healKey, MiscEffect rateKey, MiscEffect tickKey,
                                            float defaultTick);

    static std::vector<std::string> BuildDisplayLinesFromParams(std::string_view paramStr, int level);
    /// The lines joined by `separator`, or by the language's own.
    static std::string BuildDisplayTextFromParams(std::string_view paramStr, int level,
                                                  std::optional<std::string_view> separator = std::nullopt);
    /// The text of the first of the keys that has one, or else the last key given.
    static std::string LabelAcce(std::string_view primaryKey, std::string_view fallbackBaseKey = {});
    static std::optional<std::string> TryAcce(std::string_view key);
};

}  // namespace vask
