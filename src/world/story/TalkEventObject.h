#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vask {

/// An area that speaks once when the hero steps into it.
class TalkEventObject : public Component {
public:
    std::vector<std::string> enemyTalkList;
    std::vector<std::string> enemyTalkList_en;

    FIELDS(enemyTalkList, enemyTalkList_en)

    void OnTriggerEnter(SceneObject& other) final;

private:
    virtual bool IsSilent() const { return false; }
};

}  // namespace vask
