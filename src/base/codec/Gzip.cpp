#include "base/codec/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>

namespace vask {

namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;  // Adding 16 selects the gzip header.
constexpr int kMemoryLevel = 8;
/// The fastest. What is packed is mostly a save, half a megabyte of text packed in the frame that sends it; the
/// usual level takes two and a half times as long, for a fifth less.
constexpr int kPackingLevel = Z_BEST_SPEED;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Feeds the input through `step`, until the stream ends, fails or has yielded more than `limit` bytes.
int Pump(z_stream& stream, int (*step)(z_stream*, int), std::string_view input, std::string& output, size_t limit) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    while (true) {
        char block[16 * 1024];
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        const int status = step(&stream, Z_FINISH);
        output.append(block, sizeof block - stream.avail_out);
        const bool wantsRoom = (status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0;
        if (!wantsRoom || output.size() > limit) return status;
    }
}

}  // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    const StreamCloser closer(&stream, deflateEnd);
    deflateInit2(&stream, kPackingLevel, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    std::string packed;
    if (Pump(stream, deflate, bytes, packed, packed.max_size()) != Z_STREAM_END) Panic("out of memory in Gzip");
    return packed;
}

Result<std::string> Gunzip(std::string_view packed, size_t limit) {
    z_stream stream{};
    const StreamCloser closer(&stream, inflateEnd);
    inflateInit2(&stream, kGzipWindowBits);
    std::string bytes;
    const int status = Pump(stream, inflate, packed, bytes, limit);
    if (bytes.size() > limit) return Fail("gzip data unpacks to more than {} bytes", limit);
    if (status != Z_STREAM_END) return Fail("damaged gzip data: {}", stream.msg ? stream.msg : "it ends too soon");
    if (stream.total_in != packed.size()) return Fail("damaged gzip data: bytes follow its end");
    return bytes;
}

}  // namespace vask
