#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace vask {

class Pet;
class PetGetEffect;

/// The object under which the pets live from map to map.
class PetParent : public Component {
public:
    static inline Ref<PetParent> Instance;

    Template<Pet> petPrefab;
    Template<PetGetEffect> petGetEffect;

    FIELDS(petPrefab, petGetEffect)

    /// A pet that waits for its `PetInit`.
    static Ref<Pet> CreatePet();

    /// Shows the pop-up of a capture at that place.
    static void ShowCapture(int petNum, Vec2 position);

private:
    void OnCreate() override;
};

}  // namespace vask
