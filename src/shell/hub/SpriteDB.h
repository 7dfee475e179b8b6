#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vask {

class Image;

/// The pictures that many screens pick by number. A number outside its list gives an empty sprite.
class SpriteDB : public Component {
public:
    static inline Ref<SpriteDB> Instance;

    std::vector<Sprite> statusIconSprites;
    std::vector<Sprite> attributeSprites;
    std::vector<Sprite> coinSprites;
    std::vector<Sprite> tresureBoxSprites;
    std::vector<Sprite> soubiBgSprites;
    std::vector<Sprite> iconSpriteList;  ///< The marks over people's heads.
    Sprite emptyImage;                   ///< For a slot with nothing in it.

    FIELDS(statusIconSprites, attributeSprites, coinSprites, tresureBoxSprites, soubiBgSprites, iconSpriteList,
           emptyImage)

    static Sprite GetStatusIconSprite(int id) { return Pick(Instance->statusIconSprites, id); }
    static Sprite GetAttributeSprite(int id) { return Pick(Instance->attributeSprites, id); }
    static Sprite GetCoinSprite(int id) { return Pick(Instance->coinSprites, id); }
    static Sprite GetTresureBoxSprite(int id) { return Pick(Instance->tresureBoxSprites, id); }
    static Sprite GetSoubiBgSprite(int id) { return Pick(Instance->soubiBgSprites, id); }
    static Sprite GetNpcIconSprite(int id) { return Pick(Instance->iconSpriteList, id); }

    /// Shows an attribute's icon, or disables the image when there is none.
    static void SetAttributeImage(const Ref<Image>& image, int id);

private:
    static Sprite Pick(const std::vector<Sprite>& list, int id);

    void OnCreate() override;
};

}  // namespace vask
