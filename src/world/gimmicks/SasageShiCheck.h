#pragma once

#include "world/gimmicks/ContactGimmick.h"

namespace vask {

/// Reveals something to a hero who comes without pets.
class SasageShiCheck : public ContactGimmick {
public:
    Ref<SceneObject> openObject;

    FIELDS(openObject)

private:
    void OnHeroContact() override;
};

}  // namespace vask
