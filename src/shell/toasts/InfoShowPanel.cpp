/*
 * Shows queued news through a single slot. AddContent fills the queue, and ShowQueued hands over
 * one entry at a time. PanelInit empties queue and slot and restarts the routine.
 */
#include "shell/toasts/InfoShowPanel.h"

#include "engine/scene/SceneObject.h"
#include "shell/toasts/InfoContent.h"

namespace vask {

namespace {

constexpr size_t kQueueLimit = 5;

}  // namespace

void InfoShowPanel::PanelInit() {
    object().Show();
    StopRoutines();
    stockDataList.clear();
    infoContent->Clear();
    if (isRunning()) StartRoutine(ShowQueued());
}

void InfoShowPanel::AddContent(std::string getName, Sprite getImage, int colorNum) {
    // The notice on show has left the queue already, so five more can wait behind it.
    if (stockDataList.size() >= kQueueLimit) return;
    stockDataList.push_back({std::move(getName), std::move(getImage), colorNum});
}

Routine InfoShowPanel::ShowQueued() {
    for (;;) {
        co_await Until([this] { return !stockDataList.empty(); });
        co_await Seconds(0.03f);
        infoContent->ContentInit(stockDataList.front());
        stockDataList.pop_front();
        co_await Seconds(0.05f);
        // Presenting clears the slot first, so going on earlier would cut the current notice
        // short.
        co_await Until([this] { return infoContent->isFree(); });
        co_await NextFrame();
    }
}

}  // namespace vask
