#pragma once

#include "engine/scene/Component.h"

namespace vask {

/// Keeps its object out of the map until the story has reached a rank.
class MumeiChecker : public Component {
public:
    int enableRank = 0;

    FIELDS(enableRank)

private:
    void OnCreate() override;
};

}  // namespace vask
