#pragma once

#include "engine/scene/Component.h"

namespace vask {

class Image;
class Label;
class TextInput;
struct SaveSlot;

/// One row of the slot list: a summary of the slot, its name to edit, and the way into it.
class SlotButtonContent : public Component {
public:
    int slotNum = 0;
    Ref<Label> loginTimeText;
    Ref<Label> rankText;
    Ref<Label> levelText;
    Ref<TextInput> inputField;
    Ref<Image> slotImage;
    Ref<Image> attributeImage;

    FIELDS(slotNum, loginTimeText, rankText, levelText, inputField, slotImage, attributeImage)
    OPERATIONS(ChangeDataName, SelectSlot)

    void ContentInit();
    void SetPlayTime();
    void SetDataName();
    /// The name reaches the disk with the next save.
    void ChangeDataName();

    void SelectSlot();

private:
    SaveSlot& slot() const;
};

}  // namespace vask
