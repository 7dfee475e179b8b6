/*
 * Once the talk for the rank has closed, gives `kCrystalGift` crystals and says so.
 * `crystalEventNum` picks the flag that remembers the gift.
 */
#include "world/npc/favours/NPC_Crystal.h"

#include "model/LocalizationManager.h"
#include "model/people/Favours.h"
#include "model/save/Current.h"

namespace vask {

void NPC_Crystal::TalkCallBack() {
    NPC::TalkCallBack();
    SaveData& save = SaveData::Instance();
    if (crystalEventNum < 0 || crystalEventNum >= std::ssize(save.crystalEventList)) {
        return LogError("{}: there is no crystal gift {}", object().Path(), crystalEventNum);
    }
    // `exchange` sets the flag and returns its old value, so a later talk ends here.
    if (std::exchange(save.crystalEventList[crystalEventNum], true)) return;

    save.AddCrystal(0, kCrystalGift);
    SaveData::Save();
    // `Say`, because closing a `Talk` would call this method again.
    Say(LocalizationManager::GetCommon("クリスタル配布", kCrystalGift));
}

}  // namespace vask
