/*
 * Declares the rebirth offer, which PanelInit fills and opens for one pet and PressSengiButton
 * then applies to that same pet.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/panel/Panel.h"

namespace vask {

/// Offers a fully grown pet its rebirth.
class SengiPanel final : public Panel {
public:
    Ref<Button> sengiButton;
    Ref<Label> sozaiAmount;
    Ref<Label> sozaiName;
    Ref<Image> sozaiImage;
    Ref<Image> characterImage;
    // Active only if the price cannot be paid, so not together with a working sengiButton.
    Ref<SceneObject> lackNote;

    FIELDS(sengiButton, sozaiAmount, sozaiName, sozaiImage, characterImage, lackNote)
    OPERATIONS(PressSengiButton, SelfClose)

    void PanelInit(int pet);
    void PressSengiButton();

private:
    using Panel::PanelInit;

    int petNum = 0;
};

}  // namespace vask
