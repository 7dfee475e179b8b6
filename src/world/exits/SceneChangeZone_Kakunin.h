#pragma once

#include "world/exits/MapExit.h"

namespace vask {

/// An exit that asks first.
class SceneChangeZone_Kakunin : public DirectedExit {
public:
    std::string localizeKey;

    DERIVED_FIELDS(DirectedExit, localizeKey)

private:
    void OnHeroEnter() override;
};

}  // namespace vask
