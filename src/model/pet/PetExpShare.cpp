/*
 * Scales pet experience by the materials held: 5 of the attribute's material give a factor of 1.5,
 * or 51 once the boost has been obtained.
 */
#include "model/pet/PetExpShare.h"

#include "model/save/Current.h"

namespace vask {

double PetExpShare(int attribute, bool isOut) {
    const auto held = static_cast<float>(count(PetExpMaterial(attribute)));
    const float factor = 1 + (hasObtained(Material::PetBonusBoost) ? held * 10 : held / 10);
    // Holding 200 of the resting material gives a resting pet a fifth of the factor.
    return isOut ? factor : count(Material::RestingPetExp) / 1000.0 * factor;
}

}  // namespace vask
