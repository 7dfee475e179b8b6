#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"
#include "base/codec/Gzip.h"

/// The form in which saves and teams travel to and from the server: gzip, then Base64.
namespace vask::JsonCompressor {

std::string CompressJson(std::string_view json);
Result<std::string> DecompressJson(std::string_view compressedBase64, size_t limit = kDefaultGunzipLimit);

}  // namespace vask::JsonCompressor
