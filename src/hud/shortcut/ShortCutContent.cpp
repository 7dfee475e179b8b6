/*
 * Shows the item that the save puts in one shortcut slot, and passes a tap on as a signal. The
 * amount is read from the save each time, so nothing here can go stale except the item number,
 * which ContentInit renews.
 */
#include "hud/shortcut/ShortCutContent.h"

#include "base/text/NumberFormat.h"
#include "engine/scene/SceneObject.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr Color kUsedUp{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void ShortCutContent::ContentInit() {
    itemNum_ = CurrentSlot().shortCutList.at(slotNum);
    const UseItemData* item = ResourcesMaster::Get().useItemTable.Find(itemNum_);
    object().SetActive(item != nullptr);
    if (!item) return amountText->SetText("");

    itemImage->SetSprite(item->ItemSprite());
    amountText->SetText("x" + FormatNumber(heldAmount(), "N0"));
    itemImage->color = amountText->color = heldAmount() > 0 ? kWhite : kUsedUp;
}

void ShortCutContent::UseItem() {
    // An empty slot counts as 0 held, so it ends here too.
    if (heldAmount() <= 0) return Play(SystemSound::Close);
    itemUsed.Emit(itemNum_);
    // Redrawn after the signal, so that an amount spent by its handler shows at once.
    ContentInit();
}

int ShortCutContent::heldAmount() const {
    return itemNum_ < 0 ? 0 : CurrentSlot().useItemDataList[itemNum_].haveAmount;
}

}  // namespace vask
