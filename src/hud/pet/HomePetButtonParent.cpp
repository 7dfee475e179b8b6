/*
 * Applies party-wide actions by walking the pet buttons, where button i stands for entry i of the
 * preset's pet list. Changes to who is in the party write or read that list, bind the buttons, and
 * only then have PetAuraManager rebuild the auras. Healing has two targets, the stored life and
 * the body in the field, and the buttons are redrawn from the store afterwards.
 */
#include "hud/pet/HomePetButtonParent.h"

#include <cmath>

#include "field/pet/Pet.h"
#include "field/pet/PetAuraManager.h"
#include "field/pet/PetLifeStateStore.h"
#include "field/pet/PetStatusManager.h"
#include "model/ResourcesMaster.h"
#include "model/pet/PetExpShare.h"
#include "model/save/Current.h"

namespace vask {
namespace {

// The position is the middle of the feet, so the box reaches half a width to each side and upwards
// only. A body 2 wide and 3 high at (5, 0) covers x from 4 to 6 and y from 0 to 3.
bool Covers(const Pet& pet, Vec2 point) {
    const Vec2 fromFeet = point - pet.position();
    return std::abs(fromFeet.x) <= pet.bodySize().x / 2 && fromFeet.y >= 0 && fromFeet.y <= pet.bodySize().y;
}

/// A recalled pet too, since it comes back with the HP that it has here. A dead pet stays dead.
void HealSummonedPet(HomePetButton& button) {
    if (const Ref<Pet>& pet = button.summonPet()) pet->statusManger->SetMaxHp();
}

}  // namespace

void HomePetButtonParent::PanelInit() {
    for (size_t i = 0; i < homePetButtonList.size(); ++i) {
        // The preset's list needs an entry for each button; a free slot holds a negative number,
        // which hides the button.
        homePetButtonList[i]->ContentInit(CurrentPreset().setPetList.at(i));
    }
}

void HomePetButtonParent::RebuildParty() {
    PanelInit();
    PetAuraManager::Instance->RebuildAll();
}

void HomePetButtonParent::SceneChangePets() {
    for (const auto& button : homePetButtonList) button->SceneChangePet();
}

void HomePetButtonParent::AddExpPets(HugeExp addExp) {
    for (const auto& button : homePetButtonList) {
        if (!button->hasPet()) continue;
        // The share is worked out for each pet by itself, from its attribute and from whether it
        // is out.
        button->AddExp(HugeExp::Mul(addExp, PetExpShare(button->species().Attribute, button->isPetOut())));
    }
}

void HomePetButtonParent::AddGetPetCheck(int getPetNumber) {
    for (size_t i = 0; i < homePetButtonList.size(); ++i) {
        // A reference into the preset, so the assignment below changes the party itself. With
        // slots 7, -1, -1 the new pet takes the second, and the return leaves the third free. A
        // full party is left as it is.
        int& slot = CurrentPreset().setPetList.at(i);
        if (slot >= 0) continue;
        slot = getPetNumber;
        homePetButtonList[i]->ContentInit(getPetNumber);
        return PetAuraManager::Instance->RebuildAll();
    }
}

void HomePetButtonParent::PetsLevelInit(int saveNumber) {
    for (const auto& button : homePetButtonList) {
        if (button->hasPet() && button->GetSaveNumber() == saveNumber) button->LevelInit();
    }
}

void HomePetButtonParent::RevivePresetPets_ToFull() {
    for (const auto& button : homePetButtonList) {
        if (!button->hasPet()) continue;
        // The store comes first, because RefreshFromStore reads it to decide between the dead look
        // and the HP bar.
        PetLifeStateStore::Instance->ReviveToFull(button->GetSaveNumber());
        HealSummonedPet(*button);
        button->RefreshFromStore();
    }
}

void HomePetButtonParent::HealPresetPets_AliveOnly() {
    for (const auto& button : homePetButtonList) {
        if (!button->hasPet()) continue;
        PetLifeStateStore::Instance->HealToFull(button->GetSaveNumber());
        HealSummonedPet(*button);
        button->RefreshFromStore();
    }
}

void HomePetButtonParent::CheckPetTouch(Vec2 point) {
    for (const auto& button : homePetButtonList) {
        if (button->isPetOut() && Covers(*button->summonPet(), point)) button->summonPet()->PetTouch();
    }
}

void HomePetButtonParent::SummonAllPets() {
    for (const auto& button : homePetButtonList) button->PressMyButton();
}

void HomePetButtonParent::PetsHeel() {
    // Reaches only pets that have a body; the stored life is not written here.
    for (const auto& button : homePetButtonList) HealSummonedPet(*button);
}

}  // namespace vask
