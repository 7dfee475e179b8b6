#pragma once

#include "engine/ui/Label.h"

namespace vask {

/// Covers a game that is left running, and slows its frames to spare the battery. Four quick taps take it away.
class HochiPanel : public Component {
public:
    Ref<Label> countText;

    FIELDS(countText)
    OPERATIONS(PanelInit, HochiEnd)

    void PanelInit();
    void HochiEnd();

private:
    void OnDestroy() override;
    void ResetCount();
    Routine ShowCount();

    int tapCount = 0;  ///< The taps still needed.
    RoutineHandle countDisplay_;
};

}  // namespace vask
