/*
 * Packs JSON by gzip and then Base64, and unpacks in reverse, passing on the failure of whichever
 * step fails first.
 */
#include "protocol/JsonCompressor.h"

#include "base/codec/Base64.h"

namespace vask::JsonCompressor {

std::string CompressJson(std::string_view json) {
    return EncodeBase64(Gzip(json));
}

Result<std::string> DecompressJson(std::string_view compressedBase64, size_t limit) {
    const Result<std::string> packed = DecodeBase64(compressedBase64);
    return packed ? Gunzip(*packed, limit) : packed;
}

}  // namespace vask::JsonCompressor
