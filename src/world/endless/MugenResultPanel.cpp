/*
 * Presents a finished floor and leads on to the next. PanelInit finds the scene's MugenManager and
 * keeps it, and both ShowCandidate and GotoNextStage read from it afterwards. Whether there is a
 * next floor is decided by looking for its scene among the known names.
 */
#include "world/endless/MugenResultPanel.h"

#include <algorithm>
#include <cctype>

#include "engine/Scenes.h"
#include "engine/scene/Stage.h"
#include "model/Destinations.h"
#include "model/LocalizationManager.h"
#include "model/dungeon/EndlessRules.h"
#include "model/reward/TreasureSetLottery.h"
#include "model/save/Current.h"
#include "model/utility/TimeFormatter.h"
#include "world/endless/MugenManager.h"
#include "world/travel/Travel.h"

namespace vask {
namespace {

/// The scene's name as its file spells it; empty when there is none.
std::string FindScene(std::string_view wanted) {
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char may hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const std::string& name : Scenes::Get().Names()) {
        if (std::ranges::equal(name, wanted, {}, lower, lower)) return name;
    }
    return {};
}

}  // namespace

void MugenResultPanel::PanelInit() {
    mugenManager = FindFirst<MugenManager>();
    // Without a manager the panel never opens, and GotoNextStage would only close it.
    if (!mugenManager) return LogError("\"{}\" is no floor of the endless dungeon", ActiveSceneName());
    Open();
    const int floor = mugenManager->stageNumber;
    bestText->SetText(TimeFormatter::ToRecord(CurrentSlot().GetMugenSaveData(floor).bestTime));
    currentText->SetText(TimeFormatter::ToVerbose(MugenManager::GetCurrentTime()));
    // Floors count from 0, so stageNumber 4 is shown as 5.
    stageText->SetText(LocalizationManager::GetCommon("到達階層", floor + 1));
    // Runs over the rows, not the candidates, so that surplus rows get hidden too.
    for (int i = 0; i < std::ssize(zukanDropItemContents); ++i) ShowCandidate(i);
}

void MugenResultPanel::GotoNextStage() {
    if (mugenManager) {
        const std::string next = EndlessSceneName(mugenManager->stageNumber + 1);
        if (SceneExistsInBuild(next)) {
            // Travels by the listed spelling, since the built name may differ from it in case.
            TravelTo({FindScene(next)});
        } else {
            // No scene for the next number means that this was the last floor.
            TravelTo(kCaveMouth);
        }
    }
    SelfClose();
}

bool MugenResultPanel::SceneExistsInBuild(std::string_view sceneName) {
    return !FindScene(sceneName).empty();
}

void MugenResultPanel::ShowCandidate(int index) {
    ZukanDropItemContent& row = *zukanDropItemContents[index];
    // Hidden first, so that each early return leaves the row unseen. With 3 candidates and 5 rows,
    // indexes 3 and 4 stop at the bounds check.
    row.object().Hide();
    const int total = static_cast<int>(mugenManager->candidates.size());
    if (index >= total) return;
    const TreasureSet& candidate = mugenManager->candidates[index];
    if (candidate.type != TreasureType::Sozai && candidate.type != TreasureType::Item) return;
    float chance = 0;
    mugenManager->TryGetCandidateProbability01(index, chance);
    const std::string rarity = LocalizationManager::GetCommon(TreasureSetLottery::ToRarityLabel(chance, total));
    row.SetContent(candidate.type, candidate.contentId, rarity);
}

}  // namespace vask
