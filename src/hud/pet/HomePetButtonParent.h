#pragma once

#include <vector>

#include "base/Global.h"
#include "hud/pet/HomePetButton.h"

namespace vask {

/// The pet buttons, one to a slot of the preset, and what is done to the whole party.
class HomePetButtonParent final : public Component {
public:
    static inline Global<bool> isSummonEnable{true};  ///< Each map says whether it lets pets out.

    std::vector<Ref<HomePetButton>> homePetButtonList;

    FIELDS(homePetButtonList)
    OPERATIONS(SummonAllPets, PetsHeel)

    /// Binds the buttons to the preset's pets, none of them summoned.
    void PanelInit();
    /// The same after a change to the party, whose auras are then worked out afresh.
    void RebuildParty();
    void SceneChangePets();

    /// Gives each pet its share of a kill's experience.
    void AddExpPets(HugeExp addExp);
    /// Puts a newly won pet into the first free slot, if there is one.
    void AddGetPetCheck(int getPetNumber);
    void PetsLevelInit(int saveNumber);

    void HeelZoneFullRecoverPresetPets() { RevivePresetPets_ToFull(); }
    void RevivePresetPets_ToFull();
    void HealPresetPets_AliveOnly();

    /// Cheers the pet that stands at that point of the world.
    void CheckPetTouch(Vec2 point);

    void SummonAllPets();
    void PetsHeel();
};

}  // namespace vask
