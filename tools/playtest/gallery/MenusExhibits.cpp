#include "playtest/gallery/Exhibit.h"
#include "shell/WebAddresses.h"

namespace vask {
namespace {

Status OpenOtherGames(Driver& driver) {
    webAddresses->otherGame = "https://example.com/games";
    return BySteps("tap settings\n tap otherGameButton")(driver);
}

}  // namespace

Exhibits MenusExhibits() {
    return {
        {"status", BySteps("tap status")},
        {"settings", BySteps("tap settings")},
        {"settings-credits", BySteps("tap settings\n tap credits")},
        {"settings-other-games", OpenOtherGames},
        {"take-over", BySteps("tap settings\n tap hikitugiButton\n wait 5")},
        {"take-over-done", BySteps("tap settings\n tap hikitugiButton\n wait 5.1\n tap transfer")},
    };
}

}  // namespace vask
