/*
 * Builds an equipment icon from two sources: the equipment table gives the picture, the slot's
 * save entry the stars, the background and the two levels.
 */
#include "shell/widgets/SoubiImagePrefab.h"

#include "engine/scene/SceneObject.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/hub/SpriteDB.h"
#include "shell/widgets/Rainbow.h"

namespace vask {
namespace {

void ShowLevel(Label& label, const std::string& text, bool isMax) {
    // A level without text hides its whole object.
    label.object().SetActive(!text.empty());
    label.SetText(text);
    // Called for levels below the cap too, so an icon that is filled again loses an earlier
    // rainbow and turns white.
    SetRainbow(label, isMax);
}

}  // namespace

void SoubiImagePrefab::ContentInit(int indexNum) {
    const SoubiData* record = ResourcesMaster::Get().soubiTable.Find(indexNum);
    // Leaves before the save is indexed with a number that the table does not have; the icon keeps
    // its former content.
    if (!record) return LogError("There is no equipment {} to show", indexNum);

    const SoubiSaveData& saved = CurrentSlot().soubiDataList[indexNum];
    soubiImage->SetSprite(record->SoubiSprite());
    starImageContent->ContentInit(saved.starRank);
    bgImage->SetSprite(SpriteDB::GetSoubiBgSprite(saved.bgRank));
    ShowLevel(*plusAmountText, saved.GetPlusAmountText(), saved.IsMax());
    ShowLevel(*goldAmountText, saved.GetGoldLevelAmountText(), saved.IsGoldKyokaMax());
}

}  // namespace vask
