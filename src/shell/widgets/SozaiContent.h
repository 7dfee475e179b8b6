#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

/// A material as the player holds it. A layout binds the picture and whichever of the rest it wants.
class SozaiContent : public Component {
public:
    /// The player has pressed a material, to read about it.
    static inline Signal<int> discRequested;

    Ref<Image> itemImage;
    Ref<Label> nameText;
    Ref<Label> amountText;
    Ref<SceneObject> rockImage;
    int saveNumber = 0;

    FIELDS(itemImage, nameText, amountText, rockImage)
    OPERATIONS(OpenItemDiscButton)

    /// Hides itself if the material was never obtained.
    void ContentInit(int saveNum);
    void AmountUpdate();
    void OpenItemDiscButton() { discRequested.Emit(saveNumber); }
};

}  // namespace vask
