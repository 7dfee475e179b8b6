#pragma once

#include "engine/scene/Component.h"

namespace vask {

/// Moves the story chain on to a step when the hero touches it.
class EventFlag2 : public Component {
public:
    int nextEventFlagNum = 0;

    FIELDS(nextEventFlagNum)

    void OnTriggerEnter(SceneObject& other) override { Touch(other); }
    void OnCollisionEnter(SceneObject& other) override { Touch(other); }

private:
    void OnStart() override;
    void Touch(const SceneObject& other) const;
    bool IsPassed() const;
};

}  // namespace vask
