/*
 * Shows the title screen with its dialogs, and two moments of the prologue. The third value of an
 * exhibit says where it starts; those that reach into TitleMaster start from the title, because
 * they use its instance without a check.
 */
#include "engine/scene/SceneObject.h"
#include "playtest/gallery/Exhibit.h"
#include "playtest/journey/Journey.h"
#include "title/StoreKakuninPanel.h"
#include "title/TitleMaster.h"

namespace vask {
namespace {

// Each step runs only if the one before succeeded, and the first failure is handed back.
Status ChooseWater(Driver& driver) {
    Status status = driver.GoTo("Prologue");
    if (status) status = PlayPrologueToTheChoice(driver);
    return status ? driver.Tap("attribute1") : status;
}

}  // namespace

Exhibits TitleExhibits() {
    using enum Exhibit::From;
    // In a script each line is one step, so the adjoining literals of the failed restore need the
    // line break between them.
    return {
        {"title", BySteps("wait 1.4"), Title},
        {"title-consent", BySteps("wait 0.5\n tap start"), FirstRun},
        {"title-terms", BySteps("tap terms"), Title},
        {"title-slots", BySteps("wait 0.5\n tap start"), Title},
        {"title-delete", BySteps("wait 0.5\n tap start\n tap slot1/delete\n tap copy0\n tap sure"), Title},
        {"title-restore", BySteps("wait 0.5\n tap restore"), Title},
        {"title-restore-failed",
         BySteps("wait 0.5\n tap restore\n wait 0.5\n tap userId\n type 0123456789ab\n"
                 "tap password\n type 012345678\n tap load"),
         Title},
        {"prologue-break", BySteps("goto Prologue\n walk lookout\n wait 1.6")},
        {"prologue-choice", ChooseWater},
        {"title-maintenance", ByCall([] { TitleMaster::Instance->maintenanceDialog->Show(); }), Title},
        {"title-update", ByCall([] { TitleMaster::Instance->storeKakuninPanel->object().Show(); }), Title},
    };
}

}  // namespace vask
