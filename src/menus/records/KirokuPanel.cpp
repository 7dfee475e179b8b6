/*
 * Builds the slot's records into one text when the panel opens, and empties the label when it
 * closes. The text is a snapshot: counts that change while the panel is open appear at the next
 * opening.
 */
#include "menus/records/KirokuPanel.h"

#include "base/text/NumberFormat.h"
#include "model/LocalizationManager.h"
#include "model/save/Current.h"
#include "model/utility/TimeFormatter.h"
#include "online/TimeStamper.h"

namespace vask {
namespace {

// Ends with a line break, so calls can simply be joined and the whole text ends with one too.
std::string Line(std::string_view key, const std::string& value) {
    return LocalizationManager::GetKiroku(key, value) + '\n';
}

// Plain numbers come here to be formatted with "N0"; values that are already text, such as the
// play time, go straight to the overload above.
std::string Line(std::string_view key, int64_t value) {
    return Line(key, FormatNumber(value, "N0"));
}

std::string RecordLines(const SaveSlot& slot, int today) {
    const Kiroku& records = slot.kiroku;
    std::string text;
    text += Line("r0", records.playCount);
    // Whole days since the first one: first day 100 and today 103 give 3, and the first day itself
    // gives 0. Widening `today` makes the subtraction 64-bit.
    text += Line("r1", int64_t{today} - records.firstPlayDay);
    text += Line("r2", TimeFormatter::ToVerbose(records.totalPlayTime));
    text += Line("r3", records.mapMoveCount);
    text += Line("r4", slot.heroSaveData.GetTotalMoveDistance());
    text += Line("r10", records.totalSozai);
    text += Line("r11", records.totalGold);
    text += Line("r20", records.arenaPlayCount);
    text += Line("r21", records.totalArenaCoin);
    text += Line("r22", records.arenaRenzokuWinCount);
    text += Line("r30", records.totalMonsterCount);
    text += Line("r31", records.totalBossCount);
    text += Line("r40", records.totalAtkCount);
    text += Line("r41", records.totalMagicAtkCount);
    text += Line("r42", records.maxDamage);
    text += Line("r43", records.maxMagicDamage);
    text += Line("r50", records.mugenPlayCount);
    text += Line("r60", records.monsterGetCount);
    text += Line("r61", records.petKyokaCount);
    text += Line("r70", records.soubiKyokaCount);
    text += Line("r71", records.soubiKyokaMissCount);
    text += Line("r80", records.npcTalkCount);
    return text;
}

}  // namespace

std::string KirokuPanel::Title() {
    // Slots are stored from 0 but shown from 1, so slot 0 reads as 1.
    return LocalizationManager::GetKiroku("記録") + FormatNumber(SaveData::Instance().loginSlotNum + 1);
}

void KirokuPanel::PanelInit() {
    Open();
    kirokuTitle->SetText(Title());
    kirokuText->SetText(RecordLines(CurrentSlot(), TimeStamper::Instance->GetNowDay()));
}

void KirokuPanel::SelfClose() {
    Panel::SelfClose();
    kirokuText->SetText("");
}

}  // namespace vask
