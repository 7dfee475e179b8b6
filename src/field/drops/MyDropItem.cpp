/*
 * Lets the hero take back a put-down material in two stages: it first waits until the hero has
 * gone far enough away, and only then flies to him and is collected.
 */
#include "field/drops/MyDropItem.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "field/drops/PickUp.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {
namespace {

// Larger than the default haniDistance of 1.6, so the item does not turn back the moment it is
// armed.
constexpr float kLeftBehindDistance = 2.1f;

}  // namespace

void MyDropItem::ItemInit(int itemNum) {
    itemNumber = itemNum;
    itemImage->sprite = MaterialIcon(itemNum);
}

void MyDropItem::OnUpdate() {
    const float gap = DistanceToHero(object());
    if (!isRemove) {
        // The item starts at the hero's feet and would be collected at once without this stage.
        // Once set, the flag stays set.
        isRemove = gap > kLeftBehindDistance;
        return;
    }
    if (gap < haniDistance) FlyToHero(object(), MOVESPEED);
    // Something of the map may have taken it earlier in this frame.
    if (gap >= distance || object().IsBeingDestroyed()) return;
    Play(BattleSound::PickUp);
    ShowPickUpToast(itemNumber, 1);
    CurrentSlot().sozaiDataList[itemNumber].AddAmount(1);
    Destroy(object());
}

}  // namespace vask
