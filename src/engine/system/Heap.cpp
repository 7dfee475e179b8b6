#include "engine/system/Heap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vask {

void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kLargestKeptBlock = 16 << 20;
    constexpr int kMostKept = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
    mallopt(M_TRIM_THRESHOLD, kMostKept);
#endif
}

}  // namespace vask
