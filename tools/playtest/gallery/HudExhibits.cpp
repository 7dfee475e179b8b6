#include <array>

#include "field/pet/PetLifeStateStore.h"
#include "hud/HeaderPanel.h"
#include "model/save/Current.h"
#include "playtest/gallery/Exhibit.h"

namespace vask {
namespace {

/// Every slot taken: one pet out, one recalled, one dead, and a magic armed.
Status FillHeader(Driver& driver) {
    CurrentPreset().setMagicList = {0, 1, 2, 3, 4};
    CurrentPreset().setPetList = {0, 1, 2, 3, 4};
    CurrentSlot().shortCutList = {0, 1, 2, 3, 4};
    CurrentSlot().useItemDataList[0].haveAmount = 12;
    PetLifeStateStore::Instance->SetDead(2, true);
    HomePetButtonParent::isSummonEnable = true;
    Header().HeaderInit();
    Header().ChangeStatusIcons(std::array{true, true, true, true, true, true, true, true, true});
    return BySteps("tap pet1/myButton\n tap pet2/myButton\n wait 1\n tap pet2/myButton\n tap magic1")(driver);
}

}  // namespace

Exhibits HudExhibits() {
    return {{"header", FillHeader}};
}

}  // namespace vask
