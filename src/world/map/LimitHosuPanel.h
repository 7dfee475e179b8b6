#pragma once

#include <optional>

#include "engine/ui/Label.h"
#include "model/hero/StepLimit.h"

namespace vask {

/// Counts down the steps that the hero may take on this map, and sends him back when they run out.
class LimitHosuPanel : public Component {
public:
    Ref<Label> limitText;

    FIELDS(limitText)

    void PanelInit();

private:
    void OnUpdate() override;
    void ShowStepsLeft(int steps);

    StepLimit limit_;
    bool isFin = false;
    std::optional<int> shownSteps_;
};

}  // namespace vask
