#pragma once

#include "engine/scene/SceneObject.h"

namespace vask {

/// The place of a bottom banner. The game shows no advertisements, so it removes its object as it is created and
/// never becomes `Instance`.
class BannerAdManager final : public Component {
public:
    static inline Ref<BannerAdManager> Instance;

private:
    void OnCreate() override { Destroy(object()); }
};

}  // namespace vask
