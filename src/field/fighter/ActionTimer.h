#pragma once

namespace vask {

class WorldBar;

/// A fighter's wind-up to its next strike, shown on its action bar. A break in the fight loses none of it.
class ActionTimer {
public:
    /// Shows the bar and fills it by one frame. True when the fighter strikes; the wind-up then starts again.
    bool Charge(WorldBar& bar, float actionTime);

    /// Hides the bar.
    void Rest(WorldBar& bar);

    bool isCharging() const { return isCharging_; }

private:
    float seconds_ = 0;
    bool isCharging_ = false;
};

}  // namespace vask
