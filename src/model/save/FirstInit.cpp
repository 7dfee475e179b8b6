/*
 * Sets up a new installation and then the slot in play, each guarded by its own flag so that
 * repeated calls change nothing.
 */
#include "model/save/FirstInit.h"

#include "base/math/Random.h"
#include "model/LocalizationManager.h"
#include "model/PasswordGenerator.h"
#include "model/persistence/SaveID.h"
#include "model/save/SaveData.h"

namespace vask {
namespace {

constexpr int kLastUserGroup = 8192;

void PrepareInstallation(SaveData& save) {
    if (save.isKiyakuBool) return;
    save.isKiyakuBool = true;
    save.skinBoughtList[0] = true;
    save.password.clear();
    save.userGroupNum = GameRandom::Get().Range(0, kLastUserGroup + 1);

    // The id file outlasts a lost save, so the account goes on under the id that it had.
    SaveID& id = SaveID::Instance();
    // A stored id of another length is replaced by a new one, and the result goes into both the
    // save and the id file.
    save.userId = id.userId.size() == kUserIdLength ? id.userId : PasswordGenerator::GeneratePassword(kUserIdLength);
    id.userId = save.userId;
    id.Save();
}

void RenewRecords(SaveSlot& slot) {
    slot.soubiDataList.clear();
    slot.enemySaveDataList.clear();
    slot.magicDataList.clear();
    slot.useItemDataList.clear();
    // A copied slot keeps its materials, while its other record lists are renewed all the same.
    if (!slot.isCopy) slot.sozaiDataList.clear();
    slot.PadRecordLists();
}

void RenewPresets(HeroSaveData& hero) {
    const std::string name = LocalizationManager::IsJapanese() ? "プリセット " : "preset ";
    int position = 0;
    // Assigning a whole preset also puts the fields not named here back to their defaults.
    for (SoubiPreset& preset : hero.soubiPresets) preset = {.presetName = name + std::to_string(++position)};
}

}  // namespace

void FirstInit() {
    PrepareInstallation(SaveData::Instance());
    PrepareSlot(SaveData::GetNowSaveSlot());
}

void PrepareSlot(SaveSlot& slot) {
    if (slot.isFirstInited) return;
    RenewRecords(slot);
    RenewPresets(slot.heroSaveData);
    // Needs both steps above: the worn numbers come from the renewed first preset, and they index
    // the padded equipment list.
    for (const int worn : slot.heroSaveData.soubiPresets[0].setSoubiList) slot.soubiDataList[worn].getBoolInt = 1;
    slot.isFirstInited = true;
}

}  // namespace vask
