#pragma once

#include "engine/scene/Component.h"

namespace vask {

class Label;

/// Counts down to the next daily reset on a label, and carries the reset out when it falls due.
class AddCheckDay : public Component {
public:
    Ref<Label> nextAddTimeText;

    FIELDS(nextAddTimeText)

private:
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }

    Routine CountDown();
};

}  // namespace vask
