#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "base/Result.h"

namespace vask {

/// A file seen as read-only memory. Only the pages that are looked at are ever read.
class MappedFile {
public:
    static Result<MappedFile> Open(const std::string& file);

    const void* data() const { return bytes_.get(); }
    size_t size() const { return size_; }

private:
    std::shared_ptr<void> bytes_;
    size_t size_ = 0;
};

}  // namespace vask
