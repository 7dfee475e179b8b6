/*
 * Brings up the dialogs, toasts and small widgets that the shell shares between scenes. Most are
 * opened directly through the hub with a sample text from the string tables, so the events that
 * normally lead to them need not be played.
 */
#include "engine/content/Template.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Screen.h"
#include "model/persistence/SavePersistence.h"
#include "playtest/gallery/Exhibit.h"
#include "shell/Shell.h"
#include "shell/dialogs/ErrorPanel.h"
#include "shell/dialogs/HatenaPanel.h"
#include "shell/dialogs/LoadingPanel.h"
#include "shell/dialogs/MapNameAnimation.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "shell/toasts/GetContentShowPanel.h"
#include "shell/toasts/InfoShowPanel.h"
#include "shell/widgets/SoubiImagePrefab.h"

namespace vask {

namespace {

std::string SampleText() {
    return StringTables::Get().Text("common", "dialog.warningText");
}

Status ShowToasts(Driver& driver) {
    Hub().mapNameAnimation->PanelInit("Vaskholm");
    Hub().InfoShowPanel->AddContent("Lv 24", Sprite::Load("Icon/pet"));
    // Amounts of one, two and three digits, to show how the line copes with each.
    for (const int amount : {1, 12, 999})
        Hub().getContentShowPanel->AddContent("Seed", Sprite::Load("Icon/seed"), 0, amount);
    // Lets the game run on, so that the toasts are on display when the opener returns.
    return driver.Wait(0.6f);
}

void ShowTableError() {
    Hub().errorPanel->PanelInit(StringTables::Get().Text("common", "tablesDamaged", "Table/magic_data: not Base64"));
}

void ShowEquipmentIcon() {
    // The icon is a widget without a panel of its own, so it gets a new scene object to sit in.
    // The Screen is added first, so that the icon is created below one.
    SceneObject& screen = Stage::Get().scene().AddChild("exhibit");
    screen.Add<Screen>();
    Instantiate(Template<SoubiImagePrefab>{{"layouts/widgets/SoubiImage"}}, screen)->ContentInit(0);
}

}  // namespace

// The save error opens no panel here: it emits the signal for a failed write and leaves the
// display to whoever listens.
Exhibits ShellExhibits() {
    return {
        {"equipment-icon", ByCall(ShowEquipmentIcon)},
        {"talk", ByCall([] { Hub().textWindowPanel->ShowText(SampleText(), true); })},
        {"question", ByCall([] { Ask(SampleText(), {}); })},
        {"notice", ByCall([] { ShowNotice(SampleText()); })},
        {"help", ByCall([] { Hub().hatenaPanel->PanelInit(SampleText()); })},
        {"loading", ByCall([] { Hub().loadingPanel->PanelInit(); })},
        {"table-error", ByCall(ShowTableError)},
        {"save-error", ByCall([] { SavePersistence::Get().writeFailed.Emit({}); })},
        {"toasts", ShowToasts},
        {"quit", BySteps("back")},
    };
}

}  // namespace vask
