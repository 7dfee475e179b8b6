/*
 * Fills a species' page from its table entry and the player's record of it, in one of two modes.
 * With arenaMonsterLevel at kOwnPet the stats are those of the player's pet; another value is
 * taken as an arena monster's level, and the pet's section stays hidden. PanelInit stores the
 * species and the mode before it draws, because the helpers read both. Later changes redraw only
 * their part: party presses go through OnPartyChanged, and the seed screen calls UpdateStatusList
 * when it closes.
 */
#include "menus/book/ZukanDiscPanel.h"

#include <array>

#include "base/text/FormatText.h"
#include "base/text/NumberFormat.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/HeroModifierHub.h"
#include "hud/HeaderPanel.h"
#include "menus/book/SeedPanel.h"
#include "menus/book/ZukanPanel.h"
#include "menus/status/HomeStatusPanel.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/accessory/AccessoryEffectRegistry.h"
#include "model/combat/BattleStatus.h"
#include "model/combat/KillRewards.h"
#include "model/pet/MonsterBook.h"
#include "model/pet/PetGrowth.h"
#include "model/pet/PetLevelSystem.h"
#include "model/pet/PetParamsParser.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/hub/SpriteDB.h"

namespace vask {

namespace {

/// By a drop's place in its list.
constexpr std::array<std::string_view, 5> rareRateStringList{"通常", "レア", "激レア", "激レア", "激レア"};

// Takes a fraction, so 0.0125 becomes "1.250%".
std::string Percentage(float chance) {
    return FormatNumber(chance * 100, "F3") + "%";
}

// Works in two steps: the skills unlocked at this level are picked out of Params, then turned into
// display text by the registry that accessories use. The 1 stands where an accessory row passes
// its own level.
std::string SkillsText(const EnemyCharacter& species, int level) {
    const std::string unlocked = PetParamsParser::BuildUnlockedParamsString(species.Params, level, "; ");
    if (unlocked.empty()) return LocalizationManager::GetCommon("book.noSkills");
    return AccessoryEffectRegistry::BuildDisplayTextFromParams(unlocked, 1);
}

}  // namespace

ZukanDiscPanel& SpeciesPage() {
    return *Hub().zukanPanel->zukanDiscPanel;
}

void ZukanDiscPanel::PanelInit(int saveNum, int arenaLevel) {
    Open();
    scrollRect->ScrollToTop();
    saveNumber = saveNum;
    arenaMonsterLevel = arenaLevel;
    characterImage->SetSprite(species().CharacterSprite());
    const float scale = ZukanPanel::GetEnemyImageSize(species().CharacterSprite());
    characterImage->object().scale = {scale, scale};
    SpriteDB::SetAttributeImage(attributeImage, species().Attribute);
    // Species are counted from 0 but shown from 1, so number 0 reads "No.1". The preset number
    // below is raised in the same way.
    noText->SetText(FormatText("No.{0}", saveNumber + 1));
    petSlotNameText->SetText(LocalizationManager::GetCommon("ペット枠") +
                             FormatNumber(CurrentHero().currentSoubiPresetNum + 1));
    ShowDrops();
    UpdateStatusList();
    deathCountText->SetText(FormatNumber(CurrentPet(saveNumber).deathCount, "N0"));
    rockImage->SetActive(CurrentPet(saveNumber).isRock);

    // An uncaptured species and an arena monster both hide the pet's section. The slots for
    // changing the party also need isOpenedPetShop.
    const bool showsPet = CurrentPet(saveNumber).getCount > 0 && arenaMonsterLevel == kOwnPet;
    petStatusBG->SetActive(showsPet);
    petSelectBG->SetActive(showsPet && isOpenedPetShop);
    if (showsPet) ShowPet();
}

void ZukanDiscPanel::SelfClose() {
    Panel::SelfClose();
    // Only one screen is refreshed: the status screen if it is open, otherwise the book if that
    // is.
    if (Hub().homeStatusPanel->isOpen()) return Hub().homeStatusPanel->PanelUpdate();
    if (Hub().zukanPanel->isOpen()) Hub().zukanPanel->PanelUpdate();
}

void ZukanDiscPanel::UpdateStatusList() {
    const bool isPet = arenaMonsterLevel == kOwnPet;
    // kOwnPet is -1 and no real level, so it has to be told apart before arenaMonsterLevel is used
    // as one.
    const int level = isPet ? PetLevelSystem(saveNumber).level() : arenaMonsterLevel;
    // Rebirths count only towards the pet's stats; an arena monster's depend on its level alone.
    const BattleStatus status =
        isPet ? species().MakePetStatus(level, CurrentPet(saveNumber).sengiCount) : species().MakeEnemyStatus(level);
    nameText->SetText(FormatText("{0} Lv.{1}", species().enemyName(), level));
    for (const StatusType stat : kStatusTypes)
        statusList.at(IndexOf(stat))->SetText(FormatNumber(status.stat(stat), "N0"));
    // Movement is not among kStatusTypes and takes the place after the stats, so statusList needs
    // kStatusCount + 1 labels.
    statusList.at(kStatusCount)->SetText(FormatNumber(status.mov, "N0"));
    CheckSengiEnable();
    ShowRewards();
}

void ZukanDiscPanel::CheckSengiEnable() {
    sengiButton->SetActive(IsReadyForRebirth(CurrentPet(saveNumber), PetLevelSystem(saveNumber).level()));
}

void ZukanDiscPanel::PetButtonsUpdate() {
    // A slot's position is the index it reads from the preset, so there must be no more slots here
    // than the preset's pet list holds.
    for (int slot = 0; slot < std::ssize(petSelectContents); ++slot) petSelectContents[slot]->ContentInit(slot);
}

void ZukanDiscPanel::SetPetContents(int setIndex) {
    Play(SystemSound::Select);
    PutPetInSlot(CurrentPreset(), saveNumber, setIndex);
    OnPartyChanged();
}

void ZukanDiscPanel::PetReset() {
    Play(SystemSound::Close);
    // Empties all the preset's slots, not just the one with the pet on this page.
    CurrentPreset().setPetList.fill(SoubiPreset::kEmpty);
    OnPartyChanged();
}

void ZukanDiscPanel::PressRockButton() {
    // A reference into the pet's record, so the flip changes the record itself and the image
    // follows it.
    bool& isRock = CurrentPet(saveNumber).isRock;
    isRock = !isRock;
    rockImage->SetActive(isRock);
}

void ZukanDiscPanel::PressSengiButton() {
    sengiPanel->PanelInit(saveNumber);
    // This page closes once the rebirth panel is up. A completed rebirth opens it again through
    // PanelInit.
    SelfClose();
}

void ZukanDiscPanel::OpenSeedPanel() {
    Hub().seedPanel->PanelInit(saveNumber);
}

const EnemyCharacter& ZukanDiscPanel::species() const {
    return ResourcesMaster::Get().enemyTable.All.at(saveNumber);
}

void ZukanDiscPanel::ShowDrops() {
    const std::vector<int> drops = species().GetDropArray();
    for (size_t place = 0; place < dropItems.size(); ++place) {
        // Hidden first, so that a drop of the species shown before cannot remain. With 2 drops,
        // the places from index 2 on stay hidden.
        dropItems[place]->object().Hide();
        if (place >= drops.size()) continue;
        // Place 0 is labelled 通常, place 1 レア and places 2 to 4 激レア. A sixth drop with a widget to
        // show it would make at() throw, so the list of names has to grow along with the widgets.
        dropItems[place]->SetContent(TreasureType::Sozai, drops[place],
                                     LocalizationManager::GetCommon(rareRateStringList.at(place)));
    }
}

void ZukanDiscPanel::ShowRewards() {
    getExpText->SetText(FormatNumber(species().GetExp(), "N0"));
    getGoldText->SetText(FormatNumber(species().Gold, "N0"));
    getRateText->SetText(Percentage(EnemyStatusManager::GetPetGetRate(species())));
    // The hero's modifiers are applied to the species' base chance, so the figure shown can differ
    // from the base one.
    const float dropChance = HeroModifierHub::ApplyDropChanceS(BaseDropChance(species()));
    dropRateText->SetText(
        FormatText("{0} ({1})", LocalizationManager::GetCommon("固有ドロップ"), Percentage(dropChance)));
}

void ZukanDiscPanel::ShowPet() {
    const EnemySaveData& pet = CurrentPet(saveNumber);
    const PetLevelSystem growth(saveNumber);
    // The highest level is worked out from the number of captures, so it belongs to this pet and
    // not to the species.
    levelText->SetText(FormatText("{0}/{1}", growth.GetLevelString(), ResourcesMaster::GetPetMaxLevel(pet.getCount)));
    totalExpText->SetText(HugeExp(pet.petExpM, pet.petExpE).ToPrettyText(LocalizationManager::IsJapanese()));
    // A single capture shows "---"; the text appears from the second.
    plusText->SetText(pet.getCount > 1 ? pet.GetPetGoseiText() : "---");
    nextExpText->SetText(growth.GetNextNeedExpString());
    sengiAmountText->SetText(FormatText("+{0}", pet.sengiCount));
    sengiParent->SetActive(pet.sengiCount > 0);
    skillText->SetText(SkillsText(species(), growth.level()));
    PetButtonsUpdate();
}

// Call this once the preset has been changed, since the slots are drawn from it again. Without it
// the header's party and this page would go on showing the old one.
void ZukanDiscPanel::OnPartyChanged() {
    Header().homePetButtonParent->RebuildParty();
    PetButtonsUpdate();
    UpdateStatusList();
}

}  // namespace vask
