#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace vask {

/// Far above the largest save, and far below what a small hostile message can unpack to.
inline constexpr size_t kDefaultGunzipLimit = size_t{64} * 1024 * 1024;

/// Compresses to the gzip format (RFC 1952).
std::string Gzip(std::string_view bytes);

/// Fails unless the bytes are exactly one sound gzip stream that unpacks to at most `limit` bytes.
Result<std::string> Gunzip(std::string_view packed, size_t limit = kDefaultGunzipLimit);

}  // namespace vask
