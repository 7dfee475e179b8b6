#pragma once

#include "engine/scene/Component.h"

namespace vask {

class SpriteRenderer;

/// One piece of a material that the player has put down. The hero takes it back by walking away and returning.
class MyDropItem : public Component {
public:
    static constexpr float MOVESPEED = 32;

    float haniDistance = 1.6f;  ///< It flies to a hero this near.
    float distance = 0.3f;      ///< It is collected from this near.
    Ref<SpriteRenderer> itemImage;

    FIELDS(haniDistance, distance, itemImage)

    int itemNumber = 0;

    void ItemInit(int itemNum);

private:
    void OnUpdate() override;

    bool isRemove = false;  ///< The hero has walked away from it.
};

}  // namespace vask
