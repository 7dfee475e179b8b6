/*
 * Reads the device clock anew each second and writes local time, such as 09:05, so no drift builds
 * up.
 */
#include "hud/HeaderClock.h"

#include <ctime>

#include "base/text/NumberFormat.h"

namespace vask {

Routine HeaderClock::KeepTime() {
    while (true) {
        const std::time_t now = (*deviceTime)();
        std::tm local{};
        localtime_r(&now, &local);
        timeText->SetText(FormatNumber(local.tm_hour, "D2") + ":" + FormatNumber(local.tm_min, "D2"));
        co_await Seconds(1);
    }
}

}  // namespace vask
