#pragma once

#include "engine/scene/Stage.h"
#include "shell/SlotSession.h"

namespace vask {

/// As `BecomeInstance`, for what the load scene brings: its object goes when the player leaves for the title, so
/// that the next slot starts with a fresh one.
template <class T>
bool BecomeSlotInstance(Ref<T>& instance, T& self) {
    if (!BecomeInstance(instance, self)) return false;
    SlotSession::changed.Connect(&self, [&self](SlotSession::Change change) {
        if (change != SlotSession::Change::Ended) return;
        self.object().Hide();
        Destroy(self.object());
    });
    return true;
}

}  // namespace vask
