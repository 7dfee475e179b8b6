/*
 * The openers of the arena build on one another: the result needs the fight, and the fight needs a
 * bet, and each hands back the first failure instead of going on. The pet fight stands apart and
 * puts its own team into the current save before it goes to its scene.
 */
#include "arena/fight/ArenaResult.h"
#include "arena/lobby/ArenaLobby.h"
#include "model/save/Current.h"
#include "playtest/gallery/Exhibit.h"
#include "shell/Shell.h"

namespace vask {
namespace {

Status BackATeam(Driver& driver) {
    Hub().arenaLobby->PanelInit();
    return BySteps("tap teamB/bet")(driver);
}

Status WatchTheFight(Driver& driver) {
    if (Status backed = BackATeam(driver); !backed) return backed;
    return BySteps("tap arenaLobby/startButton\n until Arena\n wait 7")(driver);
}

Status AwaitTheResult(Driver& driver) {
    if (Status begun = WatchTheFight(driver); !begun) return begun;
    // Waits for the panel to open, not for a set time as the picture of the fight does.
    return driver.WaitUntil("the result", [] { return Hub().arenaResult->isOpen(); });
}

Status FightInThePetRing(Driver& driver) {
    CurrentHero().soubiPresets.front().setPetList = {0, 1, 2, 3, 4};
    return BySteps("goto PetBattle\n wait 1\n tap opponent0/battleButton\n wait 3")(driver);
}

}  // namespace

Exhibits ArenaExhibits() {
    return {
        {"arena-lobby", BackATeam},
        {.name = "arena-fight", .open = WatchTheFight, .isField = true},
        {"arena-result", AwaitTheResult},
        {.name = "pet-fight", .open = FightInThePetRing, .isField = true},
    };
}

}  // namespace vask
