/*
 * Holds the shared state of the timed boosters, and the subclasses that differ only in rate and
 * message key. One float carries both the time left and the idle state, so activity and rate are
 * derived from it and cannot disagree. UseBoost makes it positive, OnUpdate runs it down and
 * BoostFinish puts it back to idle.
 */
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace vask {

class BoostIcon;

/// A rate that is raised for a while. Its time stands still under a panel.
class Booster : public Component {
public:
    float koukaTime = 60;  ///< Seconds that one use adds.
    Ref<BoostIcon> boostIcon;

    FIELDS(koukaTime, boostIcon)

    float koukaTimer = kIdle;

    void UseBoost();
    void BoostFinish();

    // Exact comparison works because BoostFinish stores kIdle itself, not a counted-down value.
    bool IsActive() const { return koukaTimer != kIdle; }
    float GetRate() const { return IsActive() ? rate_ : 1; }

protected:
    Booster(float rate, std::string_view finishedKey) : rate_(rate), finishedKey_(finishedKey) {}

private:
    static constexpr float kIdle = -1;

    void OnUpdate() override;

    float rate_;
    // A view that owns no text: the key must outlive the booster, as the string literals below do.
    std::string_view finishedKey_;
};

struct Booster_Exp final : Booster {
    Booster_Exp() : Booster(10, "expBoostOver") {}
};

struct Booster_Hp final : Booster {
    Booster_Hp() : Booster(2, "hpBoostOver") {}
};

struct Booster_Gold final : Booster {
    Booster_Gold() : Booster(5, "goldBoostOver") {}
};

struct Booster_Pet final : Booster {
    Booster_Pet() : Booster(5, "petBoostOver") {}
};

struct Booster_CoolTime final : Booster {
    Booster_CoolTime() : Booster(3, "coolTimeBoostOver") {}
};

struct Booster_All final : Booster {
    Booster_All() : Booster(10, "allBoostOver") {}
};

}  // namespace vask
