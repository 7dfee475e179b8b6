#pragma once

#include "world/gimmicks/ContactGimmick.h"

namespace vask {

/// Reveals something at a touch, such as the spawn area of an ambush.
class HitAndMonsterCreate : public ContactGimmick {
public:
    Ref<SceneObject> anyObject;

    FIELDS(anyObject)

private:
    void OnHeroContact() override {
        if (anyObject) anyObject->Show();
    }
};

}  // namespace vask
