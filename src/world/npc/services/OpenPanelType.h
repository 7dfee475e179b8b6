#pragma once

#include "base/Fields.h"
#include "base/Signal.h"

namespace vask {

/// The services that people offer.
enum class OpenPanelType {
    buki,
    soubi,
    item,
    sozaiSell,
    zukan,
    map,
    tensei,
    mugen,
    arena,
    arenaShop,
    rta,
    petCheck,
    review,
    souko,
    petPreset
};
constexpr auto EnumNames(OpenPanelType) {
    return Names("buki", "soubi", "item", "sozaiSell", "zukan", "map", "tensei", "mugen", "arena", "arenaShop", "rta",
                 "petCheck", "review", "souko", "petPreset");
}

/// The way from a person to the screen of their service, once they have agreed to open it.
struct ServiceScreens {
    /// Raised for a screen that `Open` does not open itself. `zukan` asks for the monster book as a pet shop.
    static inline Signal<OpenPanelType> requested;

    static void Open(OpenPanelType type);
};

}  // namespace vask
