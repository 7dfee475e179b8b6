/*
 * Fills a shop row from a material's master record: it makes the offer with coin price, current
 * count and maximum amount, then names the scene object and sets picture and texts.
 */
#include "arena/shop/ArenaShopContent.h"

#include "engine/scene/SceneObject.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

void ArenaShopContent::ContentInit(int sozaiNum) {
    const SozaiData& material = ResourcesMaster::Get().sozaiTable.All.at(sozaiNum);
    Offer(sozaiNum, material.ArenaCoinValue, count(Material{sozaiNum}), ResourcesMaster::GetSozaiMaxAmount(sozaiNum));
    object().name = "material" + std::to_string(sozaiNum);
    contentImage->SetSprite(material.SozaiSprite());
    contentName->SetText(material.sozaiName());
    disc->SetText(material.sozaiDisc());
}

}  // namespace vask
