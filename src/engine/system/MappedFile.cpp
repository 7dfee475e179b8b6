/*
 * Maps a whole file and shares the mapping among copies, the last of which unmaps it.
 */
#include "engine/system/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vask {

Result<MappedFile> MappedFile::Open(const std::string& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return Fail("{}: {}", file, std::strerror(errno));
    const auto size = static_cast<size_t>(lseek(descriptor, 0, SEEK_END));
    // An empty file fails here, as mmap refuses a length of zero.
    void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    // Saved because close may overwrite errno; the mapping itself outlives the descriptor.
    const int fault = errno;
    close(descriptor);
    if (bytes == MAP_FAILED) return Fail("{}: {}", file, std::strerror(fault));

    MappedFile mapped;
    mapped.bytes_ = {bytes, [size](void* start) { munmap(start, size); }};
    mapped.size_ = size;
    return mapped;
}

}  // namespace vask
