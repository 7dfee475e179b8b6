#pragma once

#include "engine/scene/Component.h"

namespace vask {

class Label;

/// The header's mark of a booster at work, with the whole seconds that it has left.
class BoostIcon : public Component {
public:
    Ref<Label> timeText;

    FIELDS(timeText)

    void ShowSeconds(float seconds);

private:
    int shownSeconds_ = -1;
};

}  // namespace vask
