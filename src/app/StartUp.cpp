/*
 * Binds the hub's screens, then runs the table loads in `kSteps` one after another. The game
 * spreads them over frames in a routine, while tools run the same steps in one call.
 * `ResourcesMaster::isLoaded` is set only after every step has succeeded, and it keeps later
 * scenes from loading again.
 */
#include "app/StartUp.h"

#include "app/HubPanels.h"
#include "engine/text/RichText.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/accessory/AccessoryEffectRegistry.h"
#include "shell/Shell.h"
#include "shell/SlotSession.h"
#include "shell/dialogs/ErrorPanel.h"
#include "shell/dialogs/LoadingPanel.h"

namespace vask {
namespace {

constexpr float kSettleSeconds = 0.1f;

Status LoadAccessories(ResourcesMaster& tables) {
    const Status loaded = tables.accessoryTable.Load();
    // The effects are built from the table's rows, so only once it has loaded.
    if (loaded) AccessoryEffectRegistry::BuildFrom(tables.accessoryTable);
    return loaded;
}

Status LoadMagicAndMaps(ResourcesMaster& tables) {
    const Status loaded = tables.magicTable.Load();
    // If the first table fails, its error is returned and the second is not tried.
    return loaded ? tables.mapNameTable.Load() : loaded;
}

/// One frame's work each.
constexpr Status (*kSteps[])(ResourcesMaster&) = {
    [](ResourcesMaster& tables) { return tables.soubiTable.Load(); },
    LoadAccessories,
    [](ResourcesMaster& tables) { return tables.enemyTable.Load(); },
    [](ResourcesMaster& tables) { return tables.sozaiTable.Load(); },
    [](ResourcesMaster& tables) { return tables.useItemTable.Load(); },
    LoadMagicAndMaps,
};

}  // namespace

Status StartUp::LoadTablesAtOnce() {
    for (const auto step : kSteps) {
        if (Status loaded = step(ResourcesMaster::Get()); !loaded) return loaded;
    }
    ResourcesMaster::Get().isLoaded = true;
    return {};
}

void StartUp::OnStart() {
    // Done at every start, even with the tables loaded, since each new hub comes with its fields
    // unbound.
    BindHubPanels(Hub());
    if (!ResourcesMaster::Get().isLoaded) StartRoutine(LoadData());
}

Routine StartUp::LoadData() {
    co_await NextFrame();
    for (const auto step : kSteps) {
        // Yields before each step, so that no two loads share a frame.
        co_await NextFrame();
        if (const Status loaded = step(ResourcesMaster::Get()); !loaded) {
            // `isLoaded` stays false, so the next `StartUp` begins again from the first step.
            co_await GiveUp(loaded.error());
            co_return;
        }
    }
    co_await Seconds(kSettleSeconds);
    ResourcesMaster::Get().isLoaded = true;
}

Routine StartUp::GiveUp(Error error) {
    LogError("{}", error.message);
    Hub().loadingPanel->SelfClose();
    // Escaped, since the message may hold characters that rich text would read as tags.
    Hub().errorPanel->PanelInit(LocalizationManager::GetCommon("tablesDamaged", EscapeTags(error.message)));
    // Keeps the scene until the player has closed the message.
    co_await Until([] { return !Hub().errorPanel->isOpen(); });
    SlotSession::LeaveForTitle();
}

}  // namespace vask
