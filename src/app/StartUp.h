#pragma once

#include "base/Result.h"
#include "engine/scene/Component.h"

namespace vask {

/// Loads the master tables behind the load scene, one a frame, the first time that a slot is entered.
class StartUp final : public Component {
public:
    /// All in one go, for tools that need the tables and enter no slot.
    static Status LoadTablesAtOnce();

private:
    void OnStart() override;
    Routine LoadData();
    Routine GiveUp(Error error);
};

}  // namespace vask
