/*
 * Shows the first page of the talk with the remaining wait on the line below it, worked out from
 * the boss's stored time and the present time.
 */
#include "world/story/EventParentMsg.h"

#include "model/combat/BossClock.h"
#include "model/save/Current.h"
#include "model/utility/TimeFormatter.h"
#include "online/TimeStamper.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"

namespace vask {

void EventParentMsg::OnStart() {
    const std::vector<std::string>& pages = talkSet.GetTalkList();
    // front() below needs at least one page.
    if (pages.empty()) return;
    const int64_t defeat = CurrentSlot().enemySaveDataList[kDailyBoss].beforeDeathTime;
    const auto wait = static_cast<float>(SecondsUntilDailyBoss(defeat, TimeStamper::Instance->GetNowTime()));
    Hub().textWindowPanel->ShowText(fmt::format("{}\n{}", pages.front(), TimeFormatter::ToVerbose(wait)), true);
}

}  // namespace vask
