#pragma once

#include <string_view>

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/reward/TreasureType.h"

namespace vask {

/// A material or an item that can be found, with its chance. It is a silhouette until the player has had one.
class ZukanDropItemContent : public Component {
public:
    /// The player has pressed a material that he knows, to read about it.
    static inline Signal<int> materialPressed;

    Ref<Image> itemImage;
    Ref<Label> dropRateText;

    FIELDS(itemImage, dropRateText)
    OPERATIONS(PressMyButton)

    void SetContent(TreasureType type, int itemNum, std::string_view dropRateString);
    void PressMyButton();

private:
    bool IsKnown() const;

    TreasureType treasureType = TreasureType::Sozai;
    int itemNumber = -1;
};

}  // namespace vask
