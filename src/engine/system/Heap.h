#pragma once

namespace vask {

/// Has the allocator keep some freed memory for the next picture or list. Pages that come fresh from the system
/// fault one by one, which can cost a frame more than all that it draws on them.
void KeepFreedMemory();

/// Gives the system back the free pages that the heap keeps, where nothing is drawn that would miss them: a change of
/// scene frees most of what the last one held, and what is kept beyond that would only raise the peak.
void ReleaseFreedMemory();

}  // namespace vask
