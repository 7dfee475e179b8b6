/*
 * Runs the start of a map in a fixed order. `OnStart` resets the state held for one map through
 * `CommonInit`, does the homecoming work in the Home scene, then sets the header's name, starts
 * the tune and queues the banner. The banner comes after half a second, and `rankMessageDue` one
 * second after the banner.
 */
#include "world/map/MapMaster.h"

#include "base/math/Saturate.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "field/CurrentMap.h"
#include "field/FieldResources.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "field/pet/PetLifeStateStore.h"
#include "hud/HeaderPanel.h"
#include "model/TravelRules.h"
#include "model/save/Current.h"
#include "online/BackendMaster.h"
#include "online/TimeStamper.h"
#include "shell/Shell.h"
#include "shell/dialogs/MapNameAnimation.h"
#include "shell/sound/SoundManager.h"
#include "world/map/MapHelper.h"
#include "world/map/StartPointParent.h"

namespace vask {
namespace {

constexpr float kMapNameDelay = 0.5f;
constexpr float kRankMessageDelay = 1;

void UploadProfileIfDue(SaveData& save) {
    const int64_t now = TimeStamper::Instance->GetNowTime();
    if (!IsProfileUploadDue(save.homeBackCount, save.kakinCount, save.myDataSendTime, now)) return;
    // Set before the upload is sent, so it records the attempt and not a success.
    save.myDataSendTime = now;
    BackendMaster::Instance->SendMyData();
}

void ComeHome() {
    PetLifeStateStore::Instance->ResetAllToFull();
    Header().homePetButtonParent->PanelInit();
    int& arrivals = SaveData::Instance().homeBackCount;
    // The sum is made in 64 bits, since adding 1 to an `int` of 2147483647 would overflow;
    // `ToInt32` then narrows it.
    arrivals = ToInt32(int64_t{arrivals} + 1);
    // Comes after the count, so that the due check sees this arrival too.
    UploadProfileIfDue(SaveData::Instance());
    if (CurrentHero().isNextCosmo) Hub().GoToNextMap("Cosmo");
}

}  // namespace

void MapMaster::OnStart() {
    if (!Hero::Instance) return LogError("the map \"{}\" needs a slot in play", ActiveSceneName());
    CommonInit();
    if (ActiveSceneName() == "Home") ComeHome();
    Header().ChangeMapName(MapHelper::GetCurrentMapName());
    SoundManager::Instance->PlayBGM(bgmNumber);
    CallAfter(kMapNameDelay, [this] { ShowMapName(); });
}

// Needs a hero in play, which `OnStart` has checked before it calls this.
void MapMaster::CommonInit() {
    mapReset.Emit();
    Clock::Get().timeScale = 1;
    Hero::Instance->heroStatusManager->AllReset();
    Hero::Instance->heroMoveManager->JoyStickInit();
    SoundManager::Instance->ResetBattleSECoolTime();
    CurrentMap::bgmNumber = bgmNumber;
    CurrentMap::currentMapDeathCount = 0;
    // `OnCreate` of the entries has already placed the hero once. This second pass also clears
    // `mapStartNumber`, so the next map uses entry 0 unless an exit names another.
    if (StartPointParent* entries = FindFirst<StartPointParent>()) entries->ParentInit();
    FieldResources::ClearDrops();
    // Set before `SceneChangePets`, so that the rule of the new map is in place when the pets
    // change scene.
    HomePetButtonParent::isSummonEnable = isSummonPetEnable;
    Header().homePetButtonParent->SceneChangePets();
}

void MapMaster::ShowMapName() {
    ShowNameBanner(MapHelper::GetCurrentMapName());
}

// Kept apart from `ShowMapName`, so that an override can show another name and still be followed
// by the rank message.
void MapMaster::ShowNameBanner(const std::string& name) {
    Hub().mapNameAnimation->PanelInit(name);
    CallAfter(kRankMessageDelay, [this] { ShowRankMessage(); });
}

}  // namespace vask
