#pragma once

#include <vector>
#include "engine/ui/ScrollView.h"
#include "menus/book/PetSelectContent.h"
#include "menus/book/SengiPanel.h"
#include "shell/panel/Panel.h"
#include "shell/widgets/ZukanDropItemContent.h"

namespace vask {

struct EnemyCharacter;

/// A species' page: its stats, what it leaves when slain and, once captured, how the pet has grown.
class ZukanDiscPanel final : public Panel {
public:
    static constexpr int kOwnPet = -1;  ///< In place of an arena monster's level.

    Ref<ScrollView> scrollRect;
    Ref<SengiPanel> sengiPanel;
    Ref<SceneObject> sengiButton;
    Ref<Label> nameText, noText, getExpText, getGoldText, getRateText, deathCountText, dropRateText;
    Ref<Label> levelText, nextExpText, totalExpText, plusText, skillText, sengiAmountText, petSlotNameText;
    Ref<SceneObject> sengiParent;
    std::vector<Ref<Label>> statusList;  ///< The seven stats, then movement.
    Ref<Image> characterImage;
    Ref<Image> attributeImage;
    Ref<SceneObject> rockImage;
    std::vector<Ref<PetSelectContent>> petSelectContents;
    Ref<SceneObject> petStatusBG;
    Ref<SceneObject> petSelectBG;
    std::vector<Ref<ZukanDropItemContent>> dropItems;
    bool isOpenedPetShop = false;  ///< The book's keeper has opened it, so the party can be changed.

    FIELDS(scrollRect, sengiPanel, sengiButton, nameText, noText, getExpText, getGoldText, getRateText, deathCountText,
           dropRateText, levelText, nextExpText, totalExpText, plusText, skillText, sengiAmountText, petSlotNameText,
           sengiParent, statusList, characterImage, attributeImage, rockImage, petSelectContents, petStatusBG,
           petSelectBG, dropItems)
    OPERATIONS(PetReset, PressRockButton, PressSengiButton, OpenSeedPanel, SelfClose)

    /// With a level, the species is shown as the arena's monster and nothing is said of the player's own pet.
    void PanelInit(int saveNum, int arenaLevel);
    void SelfClose() override;

    void UpdateStatusList();
    void CheckSengiEnable();
    void PetButtonsUpdate();
    void SetPetContents(int setIndex);
    void PetReset();
    void PressRockButton();
    void PressSengiButton();
    void OpenSeedPanel();
    int GetNowPetSaveNumber() const { return saveNumber; }

private:
    using Panel::PanelInit;

    const EnemyCharacter& species() const;
    void ShowDrops();
    void ShowRewards();
    void ShowPet();
    void OnPartyChanged();

    int saveNumber = 0;
    int arenaMonsterLevel = kOwnPet;
};

/// The hub's page, which every screen shares.
ZukanDiscPanel& SpeciesPage();

}  // namespace vask
