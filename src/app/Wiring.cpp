/*
 * Connects signals of lower classes to operations of higher ones, so that the sender need not know
 * who reacts. The handlers capture nothing and look up the hub, the header or the hero when a
 * signal arrives, so they can be connected before any of these exist. `Application` declares its
 * `Wiring` after the engine, so the connections still stand while its destructor quits the engine.
 */
#include "app/Wiring.h"

#include "arena/lobby/ArenaLobby.h"
#include "engine/scene/Stage.h"
#include "field/enemy/BossEnemyCreater.h"
#include "field/enemy/EnemyClearSwitchManager.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/FloatingJoystick.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "hud/HeaderPanel.h"
#include "menus/book/ZukanPanel.h"
#include "menus/items/UseItemPanel.h"
#include "menus/itemshop/ItemShopPanel.h"
#include "menus/materials/SozaiDiscPanel.h"
#include "menus/materials/SozaiPanel.h"
#include "menus/rebirth/SuperTenseiPanel.h"
#include "menus/records/ReviewPanel.h"
#include "menus/settings/SettingPanel.h"
#include "menus/status/HomeStatusPanel.h"
#include "model/reward/TreasureLootService.h"
#include "shell/Shell.h"
#include "shell/SlotSession.h"
#include "shell/hub/CommonCanvas.h"
#include "shell/widgets/ZukanDropItemContent.h"
#include "world/depths/MugenEndEntranceMaster.h"
#include "world/gimmicks/SuperTenseiObject.h"
#include "world/map/MapMaster.h"
#include "world/npc/services/OpenPanelType.h"
#include "world/overlays/HeroDeadPanel.h"
#include "world/quest/QuestTraccer.h"
#include "world/story/EnemyTalk.h"
#include "world/story/RankMessage.h"

namespace vask {

// One line a call: `LowerClass::signal.Connect(this, [] { HigherClass::Operation(); });`
Wiring::Wiring() {
    // The hero is set up before anything else hears that a slot has begun.
    SlotSession::changed.Connect(this, [](SlotSession::Change change) {
        // Other changes of the session are ignored. `Hero::Instance` must be set by the time a
        // slot begins.
        if (change == SlotSession::Change::Began) Hero::Instance->HeroInit();
    });
    EnemyClearSwitchManager::stageCleared.Connect(this, [] { MugenEndEntranceMaster::ClearFloor(); });
    SlotSession::changed.Connect(this, [](SlotSession::Change change) {
        if (change == SlotSession::Change::Began) ArenaLobby::ForgetOtherSlotsTeams();
    });
    UseItemPanel::arenaReset.Connect(this, [] { ArenaLobby::ResetArena(); });
    // `ConnectHeader` connects to this signal too, to change the header's magic buttons.
    Hero::died.Connect(this, [] { Hub().heroDeadPanel->PanelInit(); });
    // The flag is static, so the reset needs no panel to exist.
    MapMaster::mapReset.Connect(this, [] { HeroDeadPanel::isUsed266 = false; });
    ServiceScreens::requested.Connect(this, [](OpenPanelType type) {
        // Each handler of this signal picks out its own types. `ConnectStory` has those for
        // `review` and `zukan`, and a type that none of them tests for opens nothing from here.
        if (type == OpenPanelType::item) Hub().itemShopPanel->PanelInit();
    });
    CommonCanvas::gameStopStarted.Connect(this, [] {
        // The game can be stopped while there is no hero, and then there is no joystick to reset.
        if (Hero::Instance) Hero::Instance->heroMoveManager->JoyStickInit();
    });
    // These come after the connections above, so that the hero's handler stays the first one on
    // `SlotSession::changed`. `ConnectHeader` adds another to that signal.
    ConnectMaterials();
    ConnectHeader();
    ConnectStory();
}

void Wiring::ConnectStory() {
    ServiceScreens::requested.Connect(this, [](OpenPanelType type) {
        if (type == OpenPanelType::review) Hub().reviewPanel->PanelInit();
        // The same panel as the header's `MonsterBook` entry opens, but through another entry
        // point.
        if (type == OpenPanelType::zukan) Hub().zukanPanel->OpenAsPetShop();
    });
    MapMaster::rankMessageDue.Connect(this, [] {
        // Looked up at each signal. In a scene without a `RankMessage` the signal passes with no
        // effect.
        if (RankMessage* message = FindFirst<RankMessage>()) message->MessageInit();
    });
    SuperTenseiObject::accepted.Connect(this, [] { Hub().superTenseiPanel->PanelInit(); });
    BossEnemyCreater::enemyTalkInit.Connect(this, [](SceneObject& area, int boss) {
        // Only the area's own object is asked for an `EnemyTalk`. An area without one is normal,
        // and its boss gets no talk.
        if (EnemyTalk* talk = area.Get<EnemyTalk>()) talk->EnemyTalkInit(boss);
    });
}

void Wiring::ConnectMaterials() {
    HeaderPanel::menuRequested.Connect(this, [](HeaderPanel::Menu menu) {
        // The menu's entries are spread over three handlers: this one, and two in `ConnectHeader`
        // for the book, the status and the items. Each leaves the others' entries alone.
        if (menu == HeaderPanel::Menu::Materials) Hub().sozaiPanel->PanelInit();
    });
    // One handler serves both signals, so a material pressed in either list opens the same
    // description.
    const auto describe = [](int material) { Hub().sozaiDiscPanel->PanelInit(material); };
    SozaiContent::discRequested.Connect(this, describe);
    ZukanDropItemContent::materialPressed.Connect(this, describe);
}

void Wiring::ConnectHeader() {
    SlotSession::changed.Connect(this, [](SlotSession::Change change) {
        // Connected after the hero's handler in the constructor, so the header is set up from a
        // hero that is ready.
        if (change == SlotSession::Change::Began) Header().HeaderInit();
    });
    SettingPanel::itemToggleChanged.Connect(this, [](bool isShown) { Header().shortCutPanel->Show(isShown); });

    HeaderPanel::menuRequested.Connect(this, [](HeaderPanel::Menu menu) {
        if (menu == HeaderPanel::Menu::MonsterBook) Hub().zukanPanel->PanelInit();
        if (menu == HeaderPanel::Menu::Status) Hub().homeStatusPanel->PanelInit();
    });
    // Updates the panel where `Status` in the menu opens it with `PanelInit`.
    Hero::levelRebuilt.Connect(this, [] { Hub().homeStatusPanel->PanelUpdate(); });
    Hero::expChanged.Connect(this, [] { Header().ShowLevel(*Hero::Instance); });
    Hero::died.Connect(this, [] { Header().homeMagicButtonParent->ChangechildButtons(HomeMagicButtonParent::kNone); });
    HeroStatusManager::hpChanged.Connect(this, [](int64_t hp, int64_t max) { Header().ShowHp(hp, max); });
    // Carries the value before the loss as well, which `hpChanged` does not, so that the header
    // has both ends of the count.
    HeroStatusManager::hpLost.Connect(
        this, [](int64_t before, int64_t hp, int64_t max) { Header().CountHpDown(before, hp, max); });
    HeroStatusManager::spChanged.Connect(this, [](int sp, int max) { Header().ShowSp(sp, max); });
    HeroStatusManager::statusIconsChanged.Connect(
        this, [](const HeroStatusManager::StatusIcons& flags) { Header().ChangeStatusIcons(flags); });

    HeaderPanel::menuRequested.Connect(this, [](HeaderPanel::Menu menu) {
        if (menu == HeaderPanel::Menu::Items) Hub().useItemPanel->PanelInit();
    });
    // The item takes effect through the hub's panel, without a `PanelInit` first.
    ShortCutContent::itemUsed.Connect(this, [](int item) { Hub().useItemPanel->ItemEffect(item); });
    TreasureLootService::itemGranted.Connect(this, [] { Header().shortCutPanel->PanelInit(); });
    // Pets from treasure and captured pets reach the header by the same two operations,
    // `AddGetPetCheck` for a first one and `PetsLevelInit`. A change to either must be made here
    // and at the `EnemyStatusManager` signals below.
    TreasureLootService::firstPetGranted.Connect(this,
                                                 [](int pet) { Header().homePetButtonParent->AddGetPetCheck(pet); });
    TreasureLootService::petGranted.Connect(this, [](int pet) { Header().homePetButtonParent->PetsLevelInit(pet); });

    FloatingJoystick::worldTouched.Connect(this,
                                           [](Vec2 point) { Header().homePetButtonParent->CheckPetTouch(point); });
    EnemyStatusManager::killed.Connect(this, [](int enemy) { Hub().questTraccer->UpdateProgressOnly(enemy); });
    EnemyStatusManager::firstCaptured.Connect(this, [](int pet) { Header().homePetButtonParent->AddGetPetCheck(pet); });
    EnemyStatusManager::captured.Connect(this, [](int pet) { Header().homePetButtonParent->PetsLevelInit(pet); });
    EnemyStatusManager::petExpEarned.Connect(this, [](HugeExp exp) { Header().homePetButtonParent->AddExpPets(exp); });
}

}  // namespace vask
