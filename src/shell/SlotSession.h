#pragma once

#include "base/Global.h"
#include "base/Signal.h"

namespace vask {

/// The play of one save slot, from the load scene to the return to the title. The hub and its screens last as long
/// as it does. Whatever else outlives a scene and remembers something of a slot listens to `changed`.
class SlotSession {
public:
    enum class Change {
        Began,  ///< The tables are loaded and the slot is ready to play; its first scene comes next.
        Ended,  ///< The screens have closed and the title comes next: forget the slot.
    };

    static inline Signal<Change> changed;

    static bool IsActive() { return isActive_; }

    static void Begin();

    /// The one way back to the title: closes the open screens, ends the session and takes the hub away.
    static void LeaveForTitle();

private:
    static inline Global<bool> isActive_{false};
};

}  // namespace vask
