/*
 * Fills a pet-battle card in one of two modes. Init makes it a challenge, keeping the entry and
 * showing the button, while InitForResult drops the entry and hides the button. Both share Fill
 * for the names, picture and pets, and set the rank themselves because they show it differently.
 */
#include "arena/petbattle/PetBattleTeamContent.h"

#include "arena/MonsterImageContent.h"
#include "arena/petbattle/PetBattleMatchPanel.h"
#include "base/text/NumberFormat.h"
#include "field/hero/HeroThumbCache.h"
#include "model/LocalizationManager.h"

namespace vask {
namespace {

constexpr int kOwnSlot = 0;
constexpr int kOpponentSlot = 1;

/// A team on offer shows this much more than its rank.
constexpr int64_t kOfferedRankBonus = 5;

}  // namespace

void PetBattleTeamContent::Init(PetBattleMatchPanel& parent, const PetBattleMatchEntry& entry) {
    parentPanel = &parent;
    currentEntry = entry;
    Fill(PetBattlePlayerResult::OfOpponent(entry), kOpponentSlot);
    // Just the label is raised: a rank of 40 reads 45, while the stored entry keeps 40 for the
    // battle and its points.
    rankText->SetText(FormatNumber(entry.rank + kOfferedRankBonus, "N0"));
    battleButton->object().Show();
}

void PetBattleTeamContent::InitForResult(const PetBattlePlayerResult& data, bool isMyTeam) {
    // Forgets an earlier offer, so that a press on a reused card does nothing.
    currentEntry.reset();
    Fill(data, isMyTeam ? kOwnSlot : kOpponentSlot);
    rankText->SetText(FormatNumber(data.rank, "N0"));
    battleButton->object().Hide();
}

void PetBattleTeamContent::Hide() {
    object().Hide();
}

void PetBattleTeamContent::OnPressBattleButton() {
    if (parentPanel && currentEntry) parentPanel->OnPressBattleEntry(*currentEntry);
}

void PetBattleTeamContent::Fill(const PetBattlePlayerResult& data, int slotType) {
    // Brings back a card that Hide switched off before.
    object().Show();
    teamNameText->SetLiteralText(data.userName + " " + LocalizationManager::GetCommon("チーム"));
    idText->SetLiteralText("ID: " + data.userId);
    myImage->SetSprite(HeroThumbCache::GetFirstSprite(data.myImage));
    RefreshMonsters(data.battleData, slotType);
}

void PetBattleTeamContent::RefreshMonsters(const PetBattleData& battleData, int slotType) {
    for (size_t place = 0; place < monsterImageContents.size(); ++place) {
        MonsterImageContent& icon = *monsterImageContents[place];
        // Empty places keep their gap: with pets at 0 and 2, icon 1 is switched off and the others
        // stay where they are.
        const PetBattleUnitData* pet = battleData.Find(place);
        icon.object().SetActive(pet != nullptr);
        if (pet) icon.ContentInit(slotType, pet->saveNumber, pet->level, pet->sengi);
    }
}

}  // namespace vask
