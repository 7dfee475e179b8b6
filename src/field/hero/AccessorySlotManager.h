#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vask {

/// Tells which accessories the hero wears, and brings the hero up to date when they change.
class AccessorySlotManager : public Component {
public:
    bool rebuildOnChange = false;  ///< Every change reads the accessories' effects afresh.

    FIELDS(rebuildOnChange)

    /// In slot order, without the empty slots.
    static std::vector<int> EquippedIds();

    void NotifyExternalChange(bool forceRegistryRebuild = false);
};

}  // namespace vask
