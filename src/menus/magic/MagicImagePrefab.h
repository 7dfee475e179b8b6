#pragma once

#include "engine/ui/Image.h"

namespace vask {

/// A spell's picture, with its attribute in the corner.
class MagicImagePrefab : public Component {
public:
    Ref<Image> magicImage;
    Ref<Image> attributeImage;

    FIELDS(magicImage, attributeImage)

    /// A negative number shows an empty slot.
    void ContentInit(int magicNum);
};

}  // namespace vask
