/*
 * Finds the nearest target on the hero's side by squared distance, entering the hero first and
 * then letting each summoned pet challenge the best so far. A pet at distance 3 against a hero at
 * 3 compares 9 with 9, so the hero stays.
 */
#include "field/NearestChara.h"

#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/pet/Pet.h"
#include "field/pet/PetStatusManager.h"

namespace vask {

NearChara NearerPet(Vec2 myPos, NearChara best) {
    for (const Ref<Pet>& pet : Hero::Instance->summonPetList) {
        if (pet) best.Consider(*pet->statusManger, pet->position(), myPos);
    }
    return best;
}

NearChara FindNearestChara(Vec2 myPos) {
    NearChara hero;
    if (!Hero::Instance) return hero;
    hero.Consider(*Hero::Instance->heroStatusManager, Hero::Instance->object().position(), myPos);
    return NearerPet(myPos, hero);
}

}  // namespace vask
