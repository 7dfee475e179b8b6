#pragma once

#include "world/exits/MapExit.h"

namespace vask {

/// An exit that is open to a hero who arrived with enough pets of one attribute.
class SceneChangeZone_PetAttribute : public DirectedExit {
public:
    int needAmount = 0;
    int needPetAttribute = 0;
    Ref<SceneObject> colObj;  ///< Bars the way while the exit is shut; optional.

    DERIVED_FIELDS(DirectedExit, needAmount, needPetAttribute, colObj)

private:
    void OnHeroEnter() override;
    void OnStart() override;

    bool isOK = false;
};

}  // namespace vask
