#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace vask {

class Label;
class WorldLabel;

/// Runs the label on its object, of the screen or of the world, through the rainbow, in step with all others.
/// Content adds it to a label that always cycles; code switches it with `SetRainbow`.
class Rainbow final : public Component {
public:
    /// The colour of this frame.
    static Color Current();

private:
    void OnEnable() override;
    void OnUpdate() override { Paint(); }
    void Paint();

    Ref<Label> label_;
    Ref<WorldLabel> worldLabel_;
};

/// Starts the rainbow, or stops it and leaves the label in the `plain` colour.
void SetRainbow(Label& label, bool isOn, Color plain = kWhite);
void SetRainbow(WorldLabel& label, bool isOn, Color plain = kWhite);

}  // namespace vask
