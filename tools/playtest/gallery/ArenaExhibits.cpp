#include "arena/lobby/ArenaLobby.h"
#include "playtest/gallery/Exhibit.h"
#include "shell/Shell.h"

namespace vask {
namespace {

Status BackATeam(Driver& driver) {
    Hub().arenaLobby->PanelInit();
    return BySteps("tap teamB/bet")(driver);
}

}  // namespace

Exhibits ArenaExhibits() {
    return {
        {"arena-lobby", BackATeam},
    };
}

}  // namespace vask
