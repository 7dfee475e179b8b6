/*
 * Presses menu widgets as a patient player would, reading any talk that gets in the way. TapInTurn
 * leads into the menus and CloseMenus out of them, and UseFromBag joins the two.
 */
#include "playtest/journey/Menus.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "menus/help/PanelDiscPanel.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "playtest/Driver.h"
#include "playtest/journey/Journey.h"
#include "shell/Shell.h"
#include "shell/dialogs/YesNoPanel.h"

namespace vask {
namespace {

constexpr float kGlanceSeconds = 0.2f;
constexpr int kMostGlances = 10;
constexpr int kMostBacks = 8;

/// A chest or a fade also stops the game, and the back key would then offer to quit it.
bool HasSomethingToClose() {
    return Hub().yesNoPanel->isOpen() || std::ranges::any_of(Stage::Get().FindAll<Panel>(), &Panel::isOpen);
}

}  // namespace

Status TapInTurn(Driver& driver, const std::vector<std::string>& widgets) {
    for (const std::string& widget : widgets) {
        for (int glances = 0;; ++glances) {
            if (Status read = ReadIfTalking(driver); !read) return read;
            Status tapped = driver.Tap(widget);
            // A widget gets eleven tries 0.2 seconds apart, so about two seconds to appear, but a
            // logged error is returned at once.
            if (!tapped && (glances == kMostGlances || Driver::IsLoggedError(tapped))) return tapped;
            if (Status waited = driver.Wait(kGlanceSeconds); !waited) return waited;
            if (tapped) break;
        }
    }
    return {};
}

Status CloseMenus(Driver& driver) {
    Status status;
    for (int backs = 0; status && IsFrozen() && backs < kMostBacks; ++backs) {
        status = ReadToTheEnd(driver);
        // Reading may already have set the field moving, so this is asked again before the back
        // key is used.
        if (status && IsFrozen() && HasSomethingToClose()) status = driver.Back();
    }
    return status;
}

int CountInBag(UseItemName item) {
    return CurrentSlot().useItemDataList[static_cast<size_t>(item)].haveAmount;
}

Status UseFromBag(Driver& driver, UseItemName item) {
    const int number = static_cast<int>(item);
    std::vector<std::string> taps{"items", fmt::format("useItem{}/useButton", number)};
    // This tap is added only for items that ask, since TapInTurn fails on a widget that does not
    // appear.
    if (ResourcesMaster::Get().useItemTable.All[number].Kakunin == 1) taps.emplace_back("confirmUse");
    const Status used = TapInTurn(driver, taps);
    return used ? CloseMenus(driver) : used;
}

}  // namespace vask
