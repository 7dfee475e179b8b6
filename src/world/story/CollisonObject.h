#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "world/npc/TalkSet.h"

namespace vask {

/// Something that the hero bumps into and remarks on.
class CollisonObject : public Component {
public:
    bool isDontDestroy = false;
    std::vector<TalkSet> talkSetList;

    FIELDS(isDontDestroy, talkSetList)

    void OnCollisionEnter(SceneObject& other) override;
};

}  // namespace vask
