#pragma once

#include "engine/scene/Component.h"

namespace vask {

class SpriteRenderer;

/// The pop-up over a monster that has just been captured. `PetParent::ShowCapture` makes one.
class PetGetEffect : public Component {
public:
    Ref<SpriteRenderer> charaImage;

    FIELDS(charaImage)

    /// Shows that species for a moment, and then goes.
    void ContentInit(int num);
};

}  // namespace vask
