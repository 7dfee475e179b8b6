#include "engine/system/Heap.h"

#include <array>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace vask {

#ifdef __GLIBC__
namespace {

constexpr int kLargestKeptBlock = 16 << 20;
constexpr int kMostKept = 48 << 20;

/// Stretches the heap and asks for huge pages there, so that one fault does the work of five hundred. The blocks are
/// freed untouched: they take no memory, and the advice outlasts them.
void AskForHugePages() {
    constexpr size_t kPage = 4096;
    constexpr size_t kBlock = 14 << 20;
    std::array<void*, kMostKept / kBlock> blocks{};
    for (void*& block : blocks) {
        block = memalign(kPage, kBlock - kPage / 2);
        if (block) madvise(block, kBlock, MADV_HUGEPAGE);
    }
    for (void* block : blocks) std::free(block);
}

}  // namespace
#endif

void KeepFreedMemory() {
#ifdef __GLIBC__
    // The sanitisers' allocator refuses these settings, and has no such heap to stretch.
    if (mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock) && mallopt(M_TRIM_THRESHOLD, kMostKept)) AskForHugePages();
    // Every thread shares this heap. The others allocate seldom, and a heap of their own would keep what they free,
    // up to the same threshold, where no other thread could use it.
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace vask
