#pragma once

#include "base/Result.h"
#include "engine/scene/Component.h"

namespace vask {

/// Completes the hub that the load scene brings and, the first time, loads the master tables, one a frame.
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
