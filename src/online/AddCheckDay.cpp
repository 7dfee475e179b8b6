/*
 * While the component is enabled, a routine rewrites the label about ten times a second with the
 * time that `TimeStamper` says is left, and asks it for the reset when that reaches zero.
 */
#include "online/AddCheckDay.h"

#include "engine/ui/Label.h"
#include "model/LocalizationManager.h"
#include "model/utility/TimeFormatter.h"
#include "online/TimeStamper.h"

namespace vask {
namespace {

constexpr float kRefreshSeconds = 0.1f;

}  // namespace

void AddCheckDay::OnEnable() {
    nextAddTimeText->SetText("");
    StartRoutine(CountDown());
}

Routine AddCheckDay::CountDown() {
    while (true) {
        const int64_t seconds = TimeStamper::Instance->GetNextAddDayTime();
        if (seconds <= 0) TimeStamper::Instance->CheckAddTimerData();
        // This still shows the value read before the reset; the next round reads it afresh.
        const std::string timeLeft = TimeFormatter::ToVerbose(static_cast<float>(seconds));
        nextAddTimeText->SetText(LocalizationManager::GetCommon("次回ログインボーナス時間", timeLeft));
        co_await UnscaledSeconds(kRefreshSeconds);
    }
}

}  // namespace vask
