/*
 * Registers itself as the slot's instance and puts each summon circle below its own object.
 */
#include "field/effects/UnderEffectCanvas.h"

#include "shell/SlotInstance.h"

namespace vask {

void UnderEffectCanvas::OnCreate() {
    BecomeSlotInstance(Instance, *this);
}

void UnderEffectCanvas::ShowPetCreateEffect(Vec2 pos) {
    InstantiateObject(summonEffect, object(), pos);
}

}  // namespace vask
