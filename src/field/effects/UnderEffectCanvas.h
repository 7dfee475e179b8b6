#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace vask {

/// What is shown under the fighters' feet.
class UnderEffectCanvas : public Component {
public:
    static inline Ref<UnderEffectCanvas> Instance;

    Template<> summonEffect;

    FIELDS(summonEffect)

    /// The summon circle, which removes itself.
    void ShowPetCreateEffect(Vec2 pos);

private:
    void OnCreate() override;
};

}  // namespace vask
