#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "world/npc/TalkSet.h"

namespace vask {

/// A notice, whose words follow the story rank.
class GuildBoard : public Component {
public:
    std::vector<TalkSet> talkSetList;

    FIELDS(talkSetList)

    void OnTriggerEnter(SceneObject& other) override;
};

}  // namespace vask
