/*
 * Creates pets and capture pop-ups through static calls that go by `Instance`, which `OnCreate`
 * must have set before.
 */
#include "field/pet/PetParent.h"

#include "field/effects/EffectCanvas.h"
#include "field/pet/Pet.h"
#include "field/pet/PetGetEffect.h"
#include "shell/SlotInstance.h"

namespace vask {

void PetParent::OnCreate() {
    BecomeSlotInstance(Instance, *this);
}

Ref<Pet> PetParent::CreatePet() {
    return Instantiate(Instance->petPrefab, Instance->object());
}

void PetParent::ShowCapture(int petNum, Vec2 position) {
    const Ref<PetGetEffect> popUp = Instantiate(Instance->petGetEffect, EffectCanvas::Instance->object(), position);
    // The pop-up is filled in only if it could be made.
    if (popUp) popUp->ContentInit(petNum);
}

}  // namespace vask
