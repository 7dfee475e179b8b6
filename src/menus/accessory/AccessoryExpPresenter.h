#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace vask {

struct AccessoryData;
struct AccessorySaveData;

/// Shows an accessory's level and its kills towards the next.
struct AccessoryExpPresenter {
    /// Any of the widgets may be absent. At the highest level there is no gauge.
    static void UpdateExpUI(const Ref<Slider>& expSlider, const Ref<Label>& levelText, const Ref<Label>& remainText,
                            const AccessoryData& data, AccessorySaveData& record);
};

}  // namespace vask
