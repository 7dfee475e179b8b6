#pragma once

#include <vector>

#include "shell/panel/Panel.h"

namespace vask {

class SlotButtonContent;

/// The list of the three save slots.
class SlotSelectPanel : public Panel {
public:
    std::vector<Ref<SlotButtonContent>> slotButtonContents;

    FIELDS(slotButtonContents)

    void PanelInit() override;
    void SelfClose() override;

    void SlotContentsInit();
    /// Enters the first slot without showing the list.
    void FirstStart();
};

}  // namespace vask
