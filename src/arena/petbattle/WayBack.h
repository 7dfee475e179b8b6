#pragma once

namespace vask {

/// Leaves the pet ring, and arrives at its door in the waiting room.
void ReturnToWaitRoom();

}  // namespace vask
