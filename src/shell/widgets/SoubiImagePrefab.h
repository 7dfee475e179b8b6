#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/widgets/StarImageContent.h"

namespace vask {

/// The icon of a piece of equipment, with its frame, stars and levels. A level at its cap cycles through the rainbow.
class SoubiImagePrefab final : public Component {
public:
    Ref<Image> bgImage;
    Ref<Image> soubiImage;
    Ref<Label> plusAmountText;
    Ref<Label> goldAmountText;
    Ref<StarImageContent> starImageContent;

    FIELDS(bgImage, soubiImage, plusAmountText, goldAmountText, starImageContent)

    /// Shows that equipment number as the slot in play has it.
    void ContentInit(int indexNum);
};

}  // namespace vask
