#pragma once

#include "world/gimmicks/ContactGimmick.h"

namespace vask {

/// One of a pair of pads that send the hero to each other.
class WarpZone : public ContactGimmick {
public:
    Ref<WarpZone> warpZone;  ///< The partner.
    bool isWarped = false;   ///< The hero arrived here and has yet to step off.

    FIELDS(warpZone)

    void OnTriggerExit(SceneObject& other) override;

private:
    void OnHeroContact() override;
};

}  // namespace vask
