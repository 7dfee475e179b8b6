#pragma once

#include "world/npc/NPC_Normal.h"

namespace vask {

/// The stargazer, who calls the hero to her sky as the story goes on, and leaves once she has given her gift.
class NPC_Cosmo : public NPC_Normal {
public:
    Ref<SceneObject> cosmoCharaObject;  ///< Leaves with her.

    DERIVED_FIELDS(NPC_Normal, cosmoCharaObject)

private:
    void OnStart() override;
    void TalkCallBack() override;
    void Leave();
};

}  // namespace vask
