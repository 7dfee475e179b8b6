/*
 * Asks the hero on touch whether to put down one material, and on a yes creates the dropped piece
 * and takes one from his stock. OnUpdate then ties isClear to that piece, and the parent puzzle
 * counts the spots by isClear.
 */
#include "world/story/TomodachiChecker.h"

#include "engine/scene/SceneObject.h"
#include "field/FieldResources.h"
#include "field/drops/MyDropItem.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "model/save/EventFlag.h"
#include "shell/Shell.h"
#include "shell/dialogs/YesNoPanel.h"

namespace vask {
namespace {

bool IsSolved() {
    return CurrentFlag(EventFlag::Offering) != 0;
}

}  // namespace

void TomodachiChecker::OnUpdate() {
    // Once the piece is gone its reference is empty, and the spot can ask again.
    if (!currentSozai) isClear = false;
    if (glow) glow->SetActive(isClear || IsSolved());
}

void TomodachiChecker::Touch(const SceneObject& other) {
    // A cleared spot does not ask, so a second touch cannot spend another material.
    if (other.tag != "Hero" || isClear || IsSolved()) return;
    const SozaiData* offering = ResourcesMaster::Get().sozaiTable.Find(sozaiNum);
    if (!offering) return LogError("{}: there is no material {}", object().Path(), sozaiNum);
    if (count(Material{sozaiNum}) <= 0) return;
    Ask(LocalizationManager::GetCommon("トモダチイベント", offering->sozaiName()), {this, &TomodachiChecker::Answer});
}

void TomodachiChecker::Answer(int answer) {
    if (answer == YesNoPanel::kYes) {
        isClear = true;
        currentSozai = FieldResources::CreateMyDropItem(sozaiNum);
        CurrentSozai(Material{sozaiNum}).DecAmount(1);
    }
    CloseMessage();
}

}  // namespace vask
