/*
 * Shows one possible drop with its picture and rate, and lets a press ask about a material.
 * SetContent stores type and number, and IsKnown looks these up in the slot in play, both for the
 * tint and for the press.
 */
#include "shell/widgets/ZukanDropItemContent.h"

#include "engine/scene/SceneObject.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {
namespace {

constexpr Color kKnown{1, 1, 1, 1};
constexpr Color kSilhouette{0, 0, 0, 1};

}  // namespace

void ZukanDropItemContent::SetContent(TreasureType type, int itemNum, std::string_view dropRateString) {
    // Both members are set first because IsKnown reads them further down.
    treasureType = type;
    itemNumber = itemNum;
    const ResourcesMaster& tables = ResourcesMaster::Get();
    if (type == TreasureType::Item) {
        const UseItemData* item = tables.useItemTable.Find(itemNum);
        // An unknown number gets an empty sprite, so no picture from an earlier use remains.
        itemImage->SetSprite(item ? item->ItemSprite() : Sprite());
    } else if (type == TreasureType::Sozai) {
        const SozaiData* material = tables.sozaiTable.Find(itemNum);
        itemImage->SetSprite(material ? material->SozaiSprite() : Sprite());
    }
    if (type == TreasureType::Item || type == TreasureType::Sozai) itemImage->color = IsKnown() ? kKnown : kSilhouette;
    dropRateText->SetText(std::string(dropRateString));
    object().Show();
}

void ZukanDropItemContent::PressMyButton() {
    // Items do not emit, even when known.
    if (treasureType == TreasureType::Sozai && IsKnown()) materialPressed.Emit(itemNumber);
}

bool ZukanDropItemContent::IsKnown() const {
    const SaveSlot& slot = CurrentSlot();
    // A number outside the saved list, such as the initial -1, counts as not yet found. Each use
    // tests this before it indexes the list.
    const auto isIn = [this](const auto& list) { return itemNumber >= 0 && itemNumber < std::ssize(list); };
    if (treasureType == TreasureType::Item) return isIn(slot.useItemDataList) && slot.useItemDataList[itemNumber].isGot;
    return isIn(slot.sozaiDataList) && slot.sozaiDataList[itemNumber].isFirstGot;
}

}  // namespace vask
