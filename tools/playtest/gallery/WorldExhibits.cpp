/*
 * Shows the panels that belong to the world outside the menus: endless mode, quests, travel, the
 * speed run and the hero's death. Many are opened straight through the hub with made-up data. The
 * others bring the game into the right state first, by travelling, removing enemies or hurting the
 * hero.
 */
#include "engine/scene/Stage.h"
#include "field/enemy/EnemyCreater.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "model/quest/QuestRules.h"
#include "model/save/SaveData.h"
#include "online/BackendMaster.h"
#include "playtest/gallery/Exhibit.h"
#include "shell/Shell.h"
#include "world/endless/MugenPanel.h"
#include "world/endless/MugenRankingPanel.h"
#include "world/endless/MugenResultPanel.h"
#include "world/overlays/RTAPanel.h"
#include "world/quest/QuestPanel.h"
#include "world/quest/QuestTraccer.h"
#include "world/quest/SozaiTradePanel.h"
#include "world/travel/HomeMapPanel.h"

namespace vask {
namespace {

Status ShowEndlessResult(Driver& driver) {
    if (Status arrived = BySteps("goto Mugen007")(driver); !arrived) return arrived;
    // Without its creaters the map brings forth no more monsters through them. The short wait
    // after this lets the game run on before the panel opens.
    for (EnemyCreater* area : Stage::Get().FindAll<EnemyCreater>()) Destroy(area->object());
    if (Status cleared = BySteps("wait 0.2")(driver); !cleared) return cleared;
    return ByCall([] { Hub().mugenResultPanel->PanelInit(); })(driver);
}

void ShowEndlessRanking() {
    // Set before the panel opens. The second entry carries the live save's own id and an empty
    // name, between a name of wide letters and one with large counts.
    BackendMaster::Instance->rankingList = {{{"WWWWWWWWWW", "first", 3, 132, 29, 3725.5},
                                             {"", SaveData::Instance().userId, 0, 0, 17, 412.25},
                                             {"ともしび", "third", 9999, 9999, 0, 9.5}}};
    Hub().mugenRankingPanel->PanelInit();
}

Status Fall(Driver& driver) {
    HeroStatusManager& hero = *Hero::Instance->heroStatusManager;
    // Damage of the full maximum is enough whatever health is left: a hero with 80 of 100 takes
    // 100.
    hero.SlipDamage(hero.bs.maxHP);
    return driver.Wait(2);
}

}  // namespace

static void ShowRunningQuests() {
    for (int rank = 0; rank < 8; ++rank) {
        // A rank for which no target can be ensured is left out. The second value rises by 5 a
        // rank, from 15 at rank 0 to 50 at rank 7.
        if (EnsureQuestTarget(rank)) AcceptQuest({rank, 15 + 5 * rank, {}});
    }
    // One refresh after the loop covers all quests accepted in it.
    Hub().questTraccer->RefreshList();
}

static void OpenQuest() {
    Hub().QuestPanel->PanelInit({0, 15, {TreasureType::Sozai, 60, 2}});
}

static void OpenTrade() {
    using enum TreasureType;
    Hub().sozaiTradePanel->PanelInit(
        {Sprite::Load("Hero/0#1"), "行商人", {Sozai, 301, 1}, {{Sozai, 84, 100}, {Sozai, 15, 1}, {Sozai, 69, 1}}});
}

Exhibits WorldExhibits() {
    // Captures nothing, so it can be passed on as a plain call.
    const auto limitSteps = [] { InstantiateObject({"templates/map/StepLimit"}, Stage::Get().scene()); };
    return {
        {"endless-entry", ByCall([] { Hub().mugenPanel->PanelInit(); })},
        {"endless-result", ShowEndlessResult},
        {"endless-ranking", ByCall(ShowEndlessRanking)},
        {"map-list", ByCall([] { Hub().homeMapPanel->PanelInit(); })},
        {"quest", ByCall(OpenQuest)},
        {"quest-tracker", ByCall(ShowRunningQuests)},
        {"quest-trade", ByCall(OpenTrade)},
        {"death", Fall},
        {"speed-run", ByCall([] { Hub().rtaPanel->PanelInit(); })},
        {"idle", BySteps("tap idle\n tap hochiPanel")},
        {"step-limit", ByCall(limitSteps)},
    };
}

}  // namespace vask
