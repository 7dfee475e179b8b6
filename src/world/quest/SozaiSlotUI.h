#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

/// One row of the trade screen.
struct SozaiSlotUI {
    Ref<SceneObject> root;
    Ref<Image> icon;
    Ref<Label> nameText;

    FIELDS(root, icon, nameText)
};

}  // namespace vask
