#pragma once

#include <cstddef>

namespace vask {

/// Has the allocator keep some freed memory for the next picture or list. Pages that come fresh from the system
/// fault one by one, which can cost a frame more than all that it draws on them.
void KeepFreedMemory();

/// Once the game has started: faults in, on a thread of its own, about `bytes` of the pages that the heap will hand
/// out next, as the first minutes of play would anyway. A page fresh from this machine's system can cost a frame some
/// 2 ms; made ready aside, it costs the frames nothing, and it holds no more than play will soon hold.
void WarmHeapAhead(size_t bytes);

}  // namespace vask
