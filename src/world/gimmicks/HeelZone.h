#pragma once

#include "world/gimmicks/ContactGimmick.h"

namespace vask {

/// A spring that restores the hero and all his party, and saves.
class HeelZone : public ContactGimmick {
private:
    void OnHeroContact() override;
};

}  // namespace vask
