/*
 * Ties one party slot to its pet's saved level, its stored life and its body in the field.
 * ContentInit binds the slot; the first press creates the body, and later presses recall it or
 * bring the same body back. Life is read from PetLifeStateStore on binding, refresh and press,
 * while signals from the body move the HP bar in between. The button's interactable flag doubles
 * as the cooldown state: Lock clears it, OnUpdate counts while it is clear, and EndCooldown sets
 * it again.
 */
#include "hud/pet/HomePetButton.h"

#include "base/text/NumberFormat.h"
#include "engine/scene/Clock.h"
#include "field/pet/Pet.h"
#include "field/pet/PetAuraManager.h"
#include "field/pet/PetBuffBehavior.h"
#include "field/pet/PetLifeStateStore.h"
#include "field/pet/PetParent.h"
#include "field/pet/PetStatusManager.h"
#include "hud/pet/HomePetButtonParent.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/pet/PetSkillUnlockAnnouncer.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/hub/SpriteDB.h"
#include "shell/toasts/InfoShowPanel.h"

namespace vask {
namespace {

constexpr int kSkillDisplayLevel = 1;
constexpr int kSkillToastColor = 1;

PetLifeStateStore::State LifeOf(int petNumber) {
    return PetLifeStateStore::Instance->GetOrDefault(petNumber);
}

}  // namespace

void HomePetButton::ContentInit(int saveNum) {
    DropPet();
    // A number that the table does not know becomes -1, so that the other methods need only ask
    // hasPet() before they look the species up.
    saveNumber_ = ResourcesMaster::Get().enemyTable.Find(saveNum) ? saveNum : -1;
    object().SetActive(hasPet());
    if (!hasPet()) return;

    LevelInit();
    characterImage->SetSprite(species().PetIconSprite());
    attributeImage->SetSprite(SpriteDB::GetAttributeSprite(species().Attribute));
    usingImage->Hide();
    levelUpEffect->Hide();
    RefreshFromStore();
}

void HomePetButton::LevelInit() {
    // Built anew from the save number each time, so a level that was changed elsewhere is picked
    // up here.
    petLevelSystem_.emplace(saveNumber_);
    levelText->SetText(petLevelSystem_->GetLevelString());
    plusAmountText->SetText(CurrentSlot().enemySaveDataList[saveNumber_].GetPetGoseiText());
}

void HomePetButton::RefreshFromStore() {
    if (!hasPet()) return;
    // Frees the button first; if the pet is dead, OnPetDiedUI locks it again.
    EndCooldown();
    const PetLifeStateStore::State life = LifeOf(saveNumber_);
    if (life.isDead) return OnPetDiedUI();
    deadImage->Hide();
    hpSlider->SetValue(life.hpRate01);
}

void HomePetButton::PressMyButton() {
    if (!hasPet()) return;
    // Asked of the store and not of the body, since a pet may be dead before it has been summoned
    // at all.
    if (LifeOf(saveNumber_).isDead) return OnPetDiedUI();
    if (!HomePetButtonParent::isSummonEnable) return ShowNotice(LocalizationManager::GetCommon("ペット召喚不可"));
    // Revived while its body still fades: recalling that would lock the button with no pet to count down for.
    if (summonPet_ && summonPet_->statusManger->IsDead()) DropPet();
    if (isPetOut()) return ClosePet();

    Play(BattleSound::Summon);
    if (summonPet_) {
        ReSummon();
    } else {
        SummonPet();
    }
}

void HomePetButton::SummonPet() {
    summonPet_ = PetParent::CreatePet();
    if (!summonPet_) return;
    usingImage->Show();
    // Connected before PetInit, so that a signal sent during the setup is already heard.
    summonPet_->hpChanged.Connect(this, [this](const BattleStatus& status) { HpSliderUpdate(status); });
    summonPet_->died.Connect(this, [this] { OnPetDiedUI(); });
    summonPet_->PetInit(saveNumber_);
}

void HomePetButton::ClosePet() {
    // No timer is started here: it stands at 0 since the last EndCooldown, and OnUpdate begins to
    // count because the button is now locked.
    Lock();
    Play(BattleSound::Dismiss);
    summonPet_->CloseSummon();
}

void HomePetButton::ReSummon() {
    usingImage->Show();
    summonPet_->ReSummon();
}

void HomePetButton::SceneChangePet() {
    if (!isPetOut()) return;
    summonPet_->CloseSummonNoneAnim();
    Lock();
}

void HomePetButton::AddExp(HugeExp addExp) {
    if (!hasPet() || addExp.isZero()) return;
    // Taken before the experience is added, because the unlock messages cover the step from the
    // old level to the new one.
    const int prevLv = petLevelSystem_->level();
    if (petLevelSystem_->AddPetExp(addExp)) OnPetLevelUp(prevLv);
}

void HomePetButton::OnPetLevelUp(int prevLv) {
    // A recalled pet still has its body and is strengthened too. One never summoned has none to
    // update.
    if (summonPet_) StrengthenPet();
    Play(SystemSound::LevelUp);
    ShowLevelUpEffect();
    levelText->SetText(petLevelSystem_->GetLevelString());
    for (const std::string& message : PetSkillUnlockAnnouncer::BuildUnlockMessages(
             species().Params, prevLv, petLevelSystem_->level(), kSkillDisplayLevel)) {
        Hub().InfoShowPanel->AddContent(message, species().PetIconSprite(), kSkillToastColor);
    }
    PetAuraManager::Instance->RebuildAll();
}

void HomePetButton::ShowLevelUpEffect() {
    // It plays from the start whenever it is shown.
    levelUpEffect->Hide();
    levelUpEffect->Show();
}

void HomePetButton::HpSliderUpdate(const BattleStatus& status) {
    if (status.hp() <= 0) return OnPetDiedUI();
    hpSlider->SetValue(static_cast<float>(status.hp()) / static_cast<float>(status.maxHP));
}

void HomePetButton::OnPetDiedUI() {
    // The order matters: EndCooldown makes the button interactable, so Lock has to follow it for a
    // dead pet to stay locked.
    EndCooldown();
    Lock();
    hpSlider->SetValue(0);
    deadImage->Show();
}

bool HomePetButton::isPetOut() const {
    return summonPet_ && summonPet_->object().isActive();
}

const EnemyCharacter& HomePetButton::species() const {
    return *ResourcesMaster::Get().enemyTable.Find(saveNumber_);
}

void HomePetButton::OnUpdate() {
    // A body without HP never counts down, so time alone does not unlock a dead pet's button.
    if (IsFrozen() || !summonPet_ || myButton->isInteractable || summonPet_->statusManger->bs.hp() <= 0) return;

    timer_ += DeltaTime();
    if (timer_ >= interval) return EndCooldown();
    // Rounded so that the count ends on 1 and not 0: with an interval of 3, 0.5 seconds passed
    // shows 3 and 2.9 shows 1. The cover at 0.5 is about 0.83 full.
    intervalText->SetText(FormatNumber(static_cast<int>(interval - timer_) + 1));
    fillImage->fillAmount = 1 - timer_ / interval;
}

void HomePetButton::StrengthenPet() {
    summonPet_->StatusUpdate();
    summonPet_->statusManger->SetMaxHp();
    if (auto* buff = summonPet_->object().Get<PetBuffBehavior>()) buff->ReapplyAfterLevelUp();
}

void HomePetButton::DropPet() {
    if (!summonPet_) return;
    if (isPetOut()) summonPet_->CloseSummonNoneAnim();
    Destroy(summonPet_->object());
    summonPet_ = nullptr;
}

void HomePetButton::Lock() {
    myButton->SetInteractable(false);
    usingImage->Hide();
}

void HomePetButton::EndCooldown() {
    timer_ = 0;
    fillImage->fillAmount = 0;
    intervalText->SetText("");
    myButton->SetInteractable(true);
}

}  // namespace vask
