/*
 * Fills one stat's row with the icon, name and grouped value chosen by its type number.
 */
#include "menus/status/StatusTextPrefab.h"

#include "base/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/ResourcesMaster.h"
#include "shell/hub/SpriteDB.h"

namespace vask {

void StatusTextPrefab::ContentInit(int typeNum, int64_t amount) {
    iconImage->SetSprite(SpriteDB::GetStatusIconSprite(typeNum));
    // The name list has eight entries, so `typeNum` must be from 0 to 7.
    subText->SetText(std::string(ResourcesMaster::STATUS_NAME_LIST[typeNum]));
    statusText->SetText(FormatNumber(amount, "N0"));
}

}  // namespace vask
