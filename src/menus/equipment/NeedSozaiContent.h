#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

/// One material of a price: how many it takes, how many are held and how many would be left.
class NeedSozaiContent final : public Component {
public:
    Ref<Image> sozaiImage;
    Ref<Label> sozaiName;
    Ref<Label> calcText;

    int saveNumber = -1;
    int needAmount = 0;

    FIELDS(sozaiImage, sozaiName, calcText)

    /// Whether enough is held. A row that asks for nothing hides, and counts as enough.
    bool ContentInit(int num, int need);
};

}  // namespace vask
