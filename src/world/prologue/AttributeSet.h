#pragma once

#include "engine/ui/Image.h"

namespace vask {

class AttributeDecidePanel;

/// The button of one attribute in the prologue's choice.
class AttributeSet : public Component {
public:
    Ref<Image> attributeImage;
    Ref<SceneObject> bgImage;  ///< The selection mark.

    FIELDS(attributeImage, bgImage)
    OPERATIONS(PressMyButton)

    void ContentInit(AttributeDecidePanel& panel, int number);
    void PressMyButton();
    void ClearColor();

private:
    Ref<AttributeDecidePanel> attributeDecidePanel;
    int attributeNum = 0;
};

}  // namespace vask
