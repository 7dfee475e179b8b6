#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace vask {

class Image;
class Label;

/// One monster on a team's card, which opens its species' page. Its layout is `layouts/arena/MonsterImage`.
class MonsterImageContent final : public Component {
public:
    Ref<Image> charaImage;
    Ref<Image> attributeImage;
    Ref<Label> levelText;

    FIELDS(charaImage, attributeImage, levelText)
    OPERATIONS(PressMyButton)

    /// Slot 0 keeps its level secret until the arena's result, or the key item that reveals it. `sengi` counts
    /// rebirths.
    void ContentInit(int slotNumber, int species, int64_t monsterLevel, int sengi);
    void PressMyButton();

private:
    bool IsLevelHidden() const;

    int saveNum = 0;
    int level = 1;
    int slot = 0;
};

}  // namespace vask
