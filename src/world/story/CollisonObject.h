#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "world/npc/TalkSet.h"

namespace vask {

/// Something that the hero bumps into and remarks on. One bump is one remark: a hero who stays against it, or pushes
/// on once the words are read, hears them again only after he has stepped away.
class CollisonObject : public Component {
public:
    bool isDontDestroy = false;
    std::vector<TalkSet> talkSetList;

    FIELDS(isDontDestroy, talkSetList)

    void OnCollisionEnter(SceneObject& other) override;

private:
    /// Listens again once the hero has stepped away.
    void OnUpdate() override;

    bool isAwaitingLeave_ = false;
};

}  // namespace vask
