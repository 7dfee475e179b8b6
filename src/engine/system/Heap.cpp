#include "engine/system/Heap.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vask {

#ifdef __GLIBC__
namespace {

constexpr int kLargestKeptBlock = 16 << 20;
constexpr int kMostKept = 48 << 20;

bool isStretched = false;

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
    if (mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock) && mallopt(M_TRIM_THRESHOLD, kMostKept)) {
        AskForHugePages();
        isStretched = true;
    }
    // Every thread shares this heap. The others allocate seldom, and a heap of their own would keep what they free,
    // up to the same threshold, where no other thread could use it.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void WarmHeapAhead(size_t bytes) {
#ifdef __GLIBC__
    if (!isStretched || bytes == 0) return;
    // Joined as the program ends, should it end first.
    static std::jthread warmer;
    if (warmer.joinable()) return;
    warmer = std::jthread([bytes] {
        // The heap hands out its top last, upwards from where the free room at its end begins. Those pages have
        // never been touched; populating them leaves what is in them, nothing, as it is.
        const auto end = reinterpret_cast<uintptr_t>(sbrk(0));
        const size_t room = mallinfo2().keepcost;
        const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        const uintptr_t first = (end - room + page - 1) / page * page;
        const uintptr_t last = std::min(end, first + bytes) / page * page;
        if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
    });
#else
    (void)bytes;
#endif
}

}  // namespace vask
