#pragma once

#include <optional>
#include <vector>

#include "shell/panel/Panel.h"

namespace vask {

class Button;
class Frame;
class Label;
class SlotSelectPanel;
class Toggle;

/// The button that chooses a slot to copy materials from, and the face that shows the choice.
struct CopyButton {
    Ref<Button> myButton;
    Ref<Frame> myImage;

    FIELDS(myButton, myImage)
};

/// Asks before a slot is erased, and offers to start it with the materials of another.
class SlotDeletePanel : public Panel {
public:
    Ref<Label> slotNumText;
    Ref<Button> deleteButton;
    Ref<Toggle> toggle;
    std::vector<CopyButton> copyButtons;
    Ref<SlotSelectPanel> slotSelectPanel;

    FIELDS(slotNumText, deleteButton, toggle, copyButtons, slotSelectPanel)
    OPERATIONS(PanelInit, PressCopyButton, PressToggle, DeleteSlot, SelfClose)

    using Panel::PanelInit;
    void PanelInit(int selectNum);
    void SelfClose() override;

    /// Pressing the chosen one again chooses none.
    void PressCopyButton(int num);
    void PressToggle();
    void DeleteSlot();

private:
    void TintCopyButtons();

    int slotIndex = 0;
    std::optional<int> selectCopyNum;
};

}  // namespace vask
