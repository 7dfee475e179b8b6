#include "engine/scene/Stage.h"
#include "model/quest/QuestRules.h"
#include "playtest/gallery/Exhibit.h"
#include "shell/Shell.h"
#include "world/quest/QuestPanel.h"
#include "world/quest/QuestTraccer.h"
#include "world/quest/SozaiTradePanel.h"
#include "world/travel/HomeMapPanel.h"

namespace vask {

static void ShowRunningQuests() {
    for (int rank = 0; rank < 8; ++rank) {
        if (EnsureQuestTarget(rank)) AcceptQuest({rank, 15 + 5 * rank, {}});
    }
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
    const auto limitSteps = [] { InstantiateObject({"templates/map/StepLimit"}, Stage::Get().scene()); };
    return {
        {"map-list", ByCall([] { Hub().homeMapPanel->PanelInit(); })},
        {"quest", ByCall(OpenQuest)},
        {"quest-tracker", ByCall(ShowRunningQuests)},
        {"quest-trade", ByCall(OpenTrade)},
        {"step-limit", ByCall(limitSteps)},
    };
}

}  // namespace vask
