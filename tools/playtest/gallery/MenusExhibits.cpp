#include "model/save/Current.h"
#include "playtest/gallery/Exhibit.h"
#include "shell/WebAddresses.h"

namespace vask {
namespace {

/// In the item list, with a tonic and a lantern in the bag.
Exhibit::Opener AmongItems(std::string steps) {
    return [steps](Driver& driver) {
        for (const int item : {0, 5}) CurrentSlot().useItemDataList[item].AddAmount(1);
        return BySteps("tap items\n" + steps)(driver);
    };
}

Status OpenOtherGames(Driver& driver) {
    webAddresses->otherGame = "https://example.com/games";
    return BySteps("tap settings\n tap otherGameButton")(driver);
}

}  // namespace

Exhibits MenusExhibits() {
    return {
        {"status", BySteps("tap status")},
        {"status-points", BySteps("tap status\n tap allocate")},
        {"status-reset", BySteps("tap status\n tap allocate\n tap reset")},
        {"settings", BySteps("tap settings")},
        {"items", BySteps("tap items")},
        {"items-used", AmongItems("tap useItem0/useButton")},
        {"items-confirm", AmongItems("tap useItem5/useButton")},
        {"items-shortcut", AmongItems("tap useItem0/shortCut\n tap slot1")},
        {"settings-credits", BySteps("tap settings\n tap credits")},
        {"settings-other-games", OpenOtherGames},
        {"take-over", BySteps("tap settings\n tap hikitugiButton\n wait 5")},
        {"take-over-done", BySteps("tap settings\n tap hikitugiButton\n wait 5.1\n tap transfer")},
    };
}

}  // namespace vask
