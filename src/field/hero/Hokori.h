#pragma once

#include "base/math/Vec2.h"
#include "engine/scene/Component.h"

namespace vask {

class SpriteRenderer;

/// One puff of dust behind the walking hero. It swells, fades and goes back to its pool.
class Hokori final : public Component {
public:
    Ref<SpriteRenderer> sr;

    FIELDS(sr)

    void ContentInit(Vec2 pos);
};

}  // namespace vask
