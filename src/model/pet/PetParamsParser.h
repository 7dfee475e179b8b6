#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vask {

/// Reads a species' `Params` column: accessory effects parted by ',' or ';', each of which may wait for a pet level,
/// as in "ATK:5, Lv=30_DEF:7".
class PetParamsParser {
public:
    /// One effect, trimmed and never blank, and the level from which the pet has it.
    struct LvEntry {
        int requiredLevel = 1;
        std::string param;

        bool operator==(const LvEntry&) const = default;
    };

    // The icons are those of the seven stats in `StatusType` order, then these two.
    static constexpr int kMovIcon = 7;
    static constexpr int kMiscIcon = 8;
    static constexpr int kNoIcon = -1;
    using StatusIconFlags = std::array<bool, kMiscIcon + 1>;

    /// The entries in column order. One whose level does not fit an `int` is left out.
    static std::vector<LvEntry> Parse(std::string_view csvParams);

    /// The effects that a pet of this level has, joined by the delimiter.
    static std::string BuildUnlockedParamsString(std::string_view csvParams, int currentLevel,
                                                 std::string_view delimiter);

    /// Which icons stand for the effects that a pet of this level has.
    static StatusIconFlags BuildStatusIconFlags(std::string_view csvParams, int currentLevel);

    /// The icon of an effect key such as "ATK_MULT", or `kNoIcon`.
    static int GetStatusIconIndexFromKey(std::string_view key);
};

}  // namespace vask
