#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace vask {

/// One accessory slot of the status screen. A locked one is bought with gold.
class AccessoryBox : public Component {
public:
    Ref<Image> image;
    Ref<Label> levelText;
    Ref<Slider> expSlider;
    Ref<SceneObject> unlockButton;
    Ref<Label> priceText;

    FIELDS(image, levelText, expSlider, unlockButton, priceText)
    OPERATIONS(PressMyButton, UnlockButton)

    void ContentInit(int num);
    void PressMyButton();
    void UnlockButton();

private:
    void AnswerUnlock(int answer);

    int slotNum = 0;
};

}  // namespace vask
