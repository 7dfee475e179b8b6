/*
 * Looks sprites up by number. Pick gives an empty sprite for a negative number or one past the
 * end, and SetAttributeImage then disables the image.
 */
#include "shell/hub/SpriteDB.h"

#include "engine/scene/Stage.h"
#include "engine/ui/Image.h"

namespace vask {

void SpriteDB::SetAttributeImage(const Ref<Image>& image, int id) {
    if (!image) return;
    image->SetSprite(GetAttributeSprite(id));
    image->SetEnabled(static_cast<bool>(image->sprite));
}

Sprite SpriteDB::Pick(const std::vector<Sprite>& list, int id) {
    return id >= 0 && id < std::ssize(list) ? list[id] : Sprite();
}

void SpriteDB::OnCreate() {
    BecomeInstance(Instance, *this);
}

}  // namespace vask
