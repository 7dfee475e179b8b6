/*
 * Turns the hero's step into the trigger into a call of OnHeroEnter, and gives the exits their
 * shared tools: a question, removal by rank and travel.
 */
#include "world/exits/MapExit.h"

#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/YesNoPanel.h"
#include "world/travel/Travel.h"

namespace vask {

void MapExit::OnTriggerEnter(SceneObject& other) {
    if (other.tag == "Hero") OnHeroEnter();
}

void MapExit::Confirm(const std::string& question, std::function<void()> onYes) {
    // The lambda owns onYes, because the answer may come after Confirm has returned.
    const auto answered = [onYes = std::move(onYes)](int answer) {
        if (answer == YesNoPanel::kYes) onYes();
        CloseMessage();
    };
    Ask(question, {this, answered});
}

void MapExit::RemoveBelowRank(int rank) {
    // A hero exactly at the rank keeps the exit.
    if (CurrentHero().storyRank < rank) Destroy(object());
}

void DirectedExit::Travel() const {
    TravelTo({nextSceneName, startPosNumber});
}

}  // namespace vask
