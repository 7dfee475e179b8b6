/*
 * Holds the steps that the drop classes share: measuring the way to the hero, flying there, and
 * looking up and banking materials. The position and flight functions read Hero::Instance without
 * a test, so a hero must exist when they are called. Material numbers are looked up in the table
 * first, and an unknown one gives an empty icon or no toast.
 */
#include "field/drops/PickUp.h"

#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/toasts/GetContentShowPanel.h"
#include "shell/toasts/InfoShowPanel.h"

namespace vask {
namespace {

const SozaiData* FindMaterial(int itemNum) {
    return ResourcesMaster::Get().sozaiTable.Find(itemNum);
}

}  // namespace

Vec2 HeroPosition() {
    return Hero::Instance->object().position();
}

float DistanceToHero(const SceneObject& drop) {
    return Distance(drop.position(), HeroPosition());
}

void FlyToHero(SceneObject& drop, float extraSpeed) {
    const float speed = Hero::Instance->heroMoveManager->GetHeroMoveSpeed() + extraSpeed;
    // With a hero speed of 5, an extra speed of 35 and a frame of 0.02 seconds, the step is 40 *
    // 0.02 = 0.8 units. MoveTowards stops at the hero, so a long frame does not overshoot.
    drop.SetPosition(MoveTowards(drop.position(), HeroPosition(), speed * DeltaTime()));
}

Sprite MaterialIcon(int itemNum) {
    const SozaiData* material = FindMaterial(itemNum);
    return material ? material->SozaiSprite() : Sprite();
}

void ShowPickUpToast(int itemNum, int amount) {
    const SozaiData* material = FindMaterial(itemNum);
    if (!material || !CurrentSlot().isSozaiMessage) return;
    Hub().getContentShowPanel->AddContent(material->sozaiName(), material->SozaiSprite(), 0, amount);
}

void CollectMaterial(int itemNum, int amount) {
    // Tested before the number is used as an index into the slot's list.
    if (!FindMaterial(itemNum)) {
        LogError("There is no material {} to collect", itemNum);
        return;
    }
    SozaiSaveData& held = CurrentSlot().sozaiDataList[itemNum];
    // Read before AddAmount, so it sees the entry as it was before this find.
    if (!held.isFirstGot) {
        Hub().InfoShowPanel->AddContent(LocalizationManager::GetTextString("初獲得"), MaterialIcon(itemNum));
        Play(LongSound::Reward);
    }
    // Two switches must both be on: this one of the material, and the slot's isSozaiMessage inside
    // ShowPickUpToast.
    if (held.isGetEffect) ShowPickUpToast(itemNum, amount);
    held.AddAmount(amount);
}

}  // namespace vask
