/*
 * Shows a spell's picture and attribute, or the empty picture when the number has no spell.
 */
#include "menus/magic/MagicImagePrefab.h"

#include "engine/scene/SceneObject.h"
#include "model/ResourcesMaster.h"
#include "shell/hub/SpriteDB.h"

namespace vask {

void MagicImagePrefab::ContentInit(int magicNum) {
    const MagicData* magic = ResourcesMaster::Get().magicTable.Find(magicNum);
    magicImage->SetSprite(magic ? magic->MagicSprite() : SpriteDB::Instance->emptyImage);
    // Set both ways, so that a slot filled after being empty shows its attribute again.
    attributeImage->object().SetActive(magic != nullptr);
    if (magic) attributeImage->SetSprite(SpriteDB::GetAttributeSprite(magic->Attribute));
}

}  // namespace vask
