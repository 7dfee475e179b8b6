#pragma once

#include "engine/ui/Button.h"
#include "shell/widgets/SozaiContent.h"

namespace vask {

/// The header's quick-drop button: each press leaves one piece of the chosen material at the hero's feet.
class SozaiDropButton final : public Component {
public:
    Ref<Button> myButton;
    Ref<SozaiContent> content;

    FIELDS(myButton, content)
    OPERATIONS(SozaiDrop)

    void ContentInit(int number);
    void SelfClose();
    void SozaiDrop();

    bool IsDropEnable() const;
    int GetCurrentSozaiNum() const { return sozaiNum; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleAmountChanged(int saveNum, int amount);

    int sozaiNum = 0;
};

}  // namespace vask
