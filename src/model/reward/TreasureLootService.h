#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "base/Signal.h"
#include "base/text/FormatText.h"
#include "model/Material.h"
#include "model/reward/TreasureType.h"

namespace vask {

/// Gives a reward of any kind to the slot in play, and words the message that announces it. The caller saves.
class TreasureLootService {
public:
    static constexpr int DefaultFallbackSozaiId = MaterialNumber(Material::ChestFallback);

    static inline Signal<> itemGranted;
    static inline Signal<int> firstPetGranted;  ///< The species, when it was not owned before.
    static inline Signal<int> petGranted;       ///< The species, every time.

    /// False when nothing was granted. The message is then that of an empty chest, or empty for an unknown kind.
    static bool TryGrant(TreasureType type, int id, int amount, std::string& message);

    /// Whether the reward can no longer be given.
    static bool IsUniqueAndOwned(TreasureType type, int id);

    static std::string FormatGetItem(std::string_view itemName, int amount);
    static std::string GetEmptyMessage() { return Localize("EmptyChest"); }

    /// An entry of the text-string table, or a built-in wording should the table lack it.
    template <class... Args>
    static std::string Localize(std::string_view entry, const Args&... args) {
        return LocalizeWith(entry, std::array<TextArg, sizeof...(Args)>{TextArg(args)...});
    }

private:
    static std::string LocalizeWith(std::string_view entry, std::span<const TextArg> args);
};

}  // namespace vask
