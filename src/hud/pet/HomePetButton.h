#pragma once

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "model/pet/PetLevelSystem.h"

namespace vask {

class Pet;
struct BattleStatus;
struct EnemyCharacter;

/// Shows the pet of one slot, and summons or recalls it on a tap. After a recall it is locked for a while.
class HomePetButton final : public Component {
public:
    Ref<Image> characterImage;
    Ref<Image> attributeImage;
    Ref<SceneObject> usingImage;
    Ref<SceneObject> deadImage;
    Ref<Image> fillImage;  ///< The cooldown's cover.
    Ref<Slider> hpSlider;
    Ref<Button> myButton;
    Ref<SceneObject> levelUpEffect;
    Ref<Label> intervalText;
    Ref<Label> levelText;
    Ref<Label> plusAmountText;
    float interval = 3;  ///< Seconds from a recall to the next summons.

    FIELDS(characterImage, attributeImage, usingImage, deadImage, fillImage, hpSlider, myButton, levelUpEffect,
           intervalText, levelText, plusAmountText, interval)
    OPERATIONS(PressMyButton)

    /// Lets go of the pet that it had, and shows that one; a negative number hides it.
    void ContentInit(int saveNum);
    void LevelInit();
    void RefreshFromStore();

    void PressMyButton();
    void SummonPet();
    void ClosePet();
    void ReSummon();
    void SceneChangePet();

    void AddExp(HugeExp addExp);
    void OnPetLevelUp(int prevLv);
    void ShowLevelUpEffect();

    void HpSliderUpdate(const BattleStatus& status);
    void OnPetDiedUI();

    int GetSaveNumber() const { return saveNumber_; }
    bool hasPet() const { return saveNumber_ >= 0; }
    bool isPetOut() const;
    /// Empty until the first summons; hidden while recalled.
    const Ref<Pet>& summonPet() const { return summonPet_; }
    /// These two only while it has a pet.
    const EnemyCharacter& species() const;
    const PetLevelSystem& petLevelSystem() const { return *petLevelSystem_; }

private:
    void OnUpdate() override;
    void StrengthenPet();
    void DropPet();
    void Lock();
    void EndCooldown();

    int saveNumber_ = -1;
    std::optional<PetLevelSystem> petLevelSystem_;
    Ref<Pet> summonPet_;
    float timer_ = 0;  ///< Seconds of the cooldown that have passed.
};

}  // namespace vask
