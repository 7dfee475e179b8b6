/*
 * Feeds pick-up notices from a bounded queue into several slots. AddContent only queues; the
 * routine that PanelInit starts moves the front entry into the first free slot. A slot is free
 * again once its toast has hidden itself.
 */
#include "shell/toasts/GetContentShowPanel.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "shell/toasts/GetContent.h"

namespace vask {

namespace {

constexpr size_t kQueueLimit = 50;

}  // namespace

void GetContentShowPanel::PanelInit() {
    object().Show();
    // Without this a repeated PanelInit would leave two routines draining one queue.
    StopRoutines();
    stockDataList.clear();
    for (const Ref<GetContent>& slot : getContents) slot->Clear();
    if (isRunning()) StartRoutine(ShowQueued());
}

void GetContentShowPanel::AddContent(std::string getName, Sprite getImage, int colorNum, int amount) {
    if (stockDataList.size() >= kQueueLimit) return;
    // An amount of 3 turns "Herb" into "Herb x 3"; an amount of 1 leaves the name bare.
    if (amount != 1) getName += " x " + std::to_string(amount);
    stockDataList.push_back({std::move(getName), std::move(getImage), colorNum});
}

Routine GetContentShowPanel::ShowQueued() {
    for (;;) {
        co_await Until([this] { return !stockDataList.empty(); });
        co_await Seconds(0.03f);
        const auto slot = std::ranges::find_if(getContents, [](const auto& each) { return each->isFree(); });
        if (slot != getContents.end()) {
            (*slot)->ContentInit(stockDataList.front());
            // Popped only now, since ContentInit takes the front entry by reference.
            stockDataList.pop_front();
            co_await Seconds(0.05f);
        } else {
            // Waiting for the last slot lets the next batch fill the list from its top.
            co_await Until([this] { return getContents.back()->isFree(); });
        }
        co_await NextFrame();
    }
}

}  // namespace vask
