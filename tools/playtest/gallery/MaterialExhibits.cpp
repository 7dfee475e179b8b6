/*
 * Shows the materials list and the two counters that deal in materials. Most exhibits first
 * receive 12 of three materials, so that there are rows to tap; the counters are then opened
 * through the hub, the list through its button.
 */
#include "menus/materials/SozaiSellPanel.h"
#include "menus/materials/SozaiSoukoPanel.h"
#include "model/save/Current.h"
#include "playtest/gallery/Exhibit.h"
#include "shell/Shell.h"

namespace vask {
namespace {

/// Gives even a beginner a few materials to show, opens a screen if asked to, and plays the steps.
Exhibit::Opener WithMaterials(std::string steps, void (*open)() = nullptr) {
    // The opener runs after this function has returned, so it holds its own copy of the steps.
    return [steps = std::move(steps), open](Driver& driver) {
        for (const int number : {0, 1, 2}) CurrentSozai(Material{number}).AddAmount(12);
        if (open) open();
        return BySteps(steps)(driver);
    };
}

void OpenCounter() {
    Hub().sozaiSellPanel->PanelInit();
}

void OpenWarehouse() {
    Hub().sozaiSoukoPanel->PanelInit();
}

}  // namespace

Exhibits MaterialExhibits() {
    // Shared by two exhibits; the second goes back twice from here.
    const std::string details = "tap materials\n wait 0.5\n tap materialRow\n tap rockToggle\n tap dropToggle";
    return {
        {"materials", WithMaterials("tap materials\n wait 0.5")},
        {"materials-key-items", BySteps("tap materials\n wait 0.5\n tap keyTab\n wait 0.5")},
        {"materials-details", WithMaterials(details)},
        {"materials-drop-button", WithMaterials(details + "\n back\n back")},
        {"materials-sell", WithMaterials("wait 0.5\n tap sellRow/upButton", OpenCounter)},
        {"materials-warehouse", WithMaterials("wait 0.5", OpenWarehouse)},
    };
}

}  // namespace vask
