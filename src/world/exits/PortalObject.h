#pragma once

#include "model/Material.h"
#include "world/exits/MapExit.h"
#include "world/npc/TalkSet.h"

namespace vask {

/// The portal at home. Once a material has woken it, it opens the map list.
class PortalObject : public MapExit {
public:
    TalkSet disableTalkSet;
    TalkSet enableTalkSet;
    Ref<SceneObject> warpObject;  ///< Shown once it is awake.
    int needSozaiNum = MaterialNumber(Material::Portal);

    FIELDS(disableTalkSet, enableTalkSet, warpObject, needSozaiNum)

private:
    void OnHeroEnter() override;
    void OnStart() override;
    void Activate();
};

}  // namespace vask
