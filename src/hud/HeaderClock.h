#pragma once

#include <cstdint>
#include <functional>

#include "base/Global.h"
#include "engine/ui/Label.h"

namespace vask {

/// Shows the hour and minute by the device's own clock and time zone. No rule of the game goes by these.
class HeaderClock final : public Component {
public:
    /// Tells Unix seconds. The application hands it over.
    static inline Global<std::function<int64_t()>> deviceTime{};

    Ref<Label> timeText;

    FIELDS(timeText)

private:
    void OnEnable() override { StartRoutine(KeepTime()); }
    Routine KeepTime();
};

}  // namespace vask
