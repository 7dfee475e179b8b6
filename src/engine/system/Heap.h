#pragma once

namespace vask {

/// Has the allocator keep some freed memory for the next picture or list. Pages that come fresh from the system
/// fault one by one, which can cost a frame more than all that it draws on them.
void KeepFreedMemory();

}  // namespace vask
