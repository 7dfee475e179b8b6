/*
 * Maps a service to the screen that shows it. A type with a panel on the hub is opened directly,
 * and the rest go out through the `requested` signal. Callers such as the warehouse keeper need to
 * know only the enum value, not the panel.
 */
#include "world/npc/services/OpenPanelType.h"

#include "arena/lobby/ArenaLobby.h"
#include "arena/shop/ArenaShop.h"
#include "menus/materials/SozaiSellPanel.h"
#include "menus/materials/SozaiSoukoPanel.h"
#include "menus/rebirth/TenseiPanel.h"
#include "menus/shops/BukiShopPanel.h"
#include "menus/shops/SoubiShopPanel.h"
#include "shell/Shell.h"
#include "world/endless/MugenPanel.h"
#include "world/overlays/RTAPanel.h"
#include "world/travel/HomeMapPanel.h"

namespace vask {

void ServiceScreens::Open(OpenPanelType type) {
    switch (type) {
        case OpenPanelType::buki:
            return Hub().bukiShopPanel->PanelInit();
        case OpenPanelType::arenaShop:
            return Hub().arenaShop->PanelInit();
        case OpenPanelType::soubi:
            return Hub().soubiShopPanel->PanelInit();
        case OpenPanelType::tensei:
            return Hub().tenseiPanel->PanelInit();
        case OpenPanelType::arena:
            return Hub().arenaLobby->PanelInit();
        case OpenPanelType::rta:
            return Hub().rtaPanel->PanelInit();
        case OpenPanelType::sozaiSell:
            return Hub().sozaiSellPanel->PanelInit();
        case OpenPanelType::souko:
            return Hub().sozaiSoukoPanel->PanelInit();
        case OpenPanelType::map:
            return Hub().homeMapPanel->PanelInit();
        case OpenPanelType::mugen:
            return Hub().mugenPanel->PanelInit();
        // Reached by `item`, `zukan`, `petCheck`, `review` and `petPreset`. A new enum value
        // without a case lands here as well, so it needs either a case above or a listener on
        // `requested`.
        default:
            return requested.Emit(type);
    }
}

}  // namespace vask
