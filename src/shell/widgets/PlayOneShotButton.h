#pragma once

#include "engine/scene/Component.h"

namespace vask {

/// Gives the button of its object a system sound.
class PlayOneShotButton : public Component {
public:
    int soundNumber = 0;

    FIELDS(soundNumber)

private:
    void OnCreate() override;
};

}  // namespace vask
