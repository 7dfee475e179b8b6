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
        {"settings", BySteps("tap settings")},
        {"settings-credits", BySteps("tap settings\n tap credits")},
        {"settings-other-games", OpenOtherGames},
    };
}

}  // namespace vask
