#pragma once

#include <cstdint>
#include <string_view>

#include "base/math/Color.h"
#include "base/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vask {

class Sequence;
class WorldLabel;

/// One pooled text of a fight. It pops up in one of four styles and hides itself afterwards.
class DamageTextObject : public Component {
public:
    Ref<WorldLabel> proText;

    FIELDS(proText)

    void ShowNormal(int64_t amount, int damageCount);
    void ShowCritical(int64_t amount, int damageCount);
    void ShowOverKill();
    void ShowDodge();

private:
    void OnDisable() override { seq.Kill(); }

    /// `rise` is in pixels. Gives the label's object.
    SceneObject& Dress(std::string_view text, Color color, float rise);
    void FadeAfter(Sequence& pop);
    void HideAfter(Sequence& sequence);

    Tween seq;
};

}  // namespace vask
