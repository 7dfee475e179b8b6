/*
 * Packs pictures of four-byte pixels into runs, and unpacks them whole or row by row. A header
 * with the magic, width and height comes first; each run after it is a word followed by one pixel
 * to repeat or by a list of pixels. Both unpackers read the size and then go through `ForEachRun`,
 * which checks a run before passing it on, so their callbacks copy without checks of their own.
 */
#include "base/codec/PixelRuns.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vask {
namespace {

constexpr std::string_view kMagic = "VPR1";
constexpr size_t kPixelBytes = 4;
constexpr size_t kHeaderBytes = kMagic.size() + 2 * sizeof(uint32_t);
// Five equal pixels have the word 5 << 1 | 1 = 11, and five listed ones 10.
constexpr uint32_t kRepeats = 1;  ///< The lowest bit of a run's word; the others give its length.
/// Far above any sprite, and small enough that a pixel count cannot overflow.
constexpr uint32_t kLongestSide = 1 << 15;

// Writes the lowest byte first on every machine; `WordAt` reads it back the same way.
void PutWord(std::string& out, uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(word >> shift & 0xff);
}

// The caller makes sure that four bytes are left at `at`.
uint32_t WordAt(std::string_view bytes, size_t at) {
    uint32_t word = 0;
    for (size_t index = 0; index < sizeof(word); ++index) {
        word |= uint32_t{static_cast<unsigned char>(bytes[at + index])} << (8 * index);
    }
    return word;
}

uint32_t PixelAt(std::span<const std::byte> pixels, size_t index) {
    uint32_t pixel = 0;
    // Copied because the bytes need not be aligned for a `uint32_t`. The value is only compared,
    // so its byte order does not matter.
    std::memcpy(&pixel, pixels.data() + index * kPixelBytes, kPixelBytes);
    return pixel;
}

/// How many pixels from `first` on equal it.
size_t RepeatsFrom(std::span<const std::byte> pixels, size_t first, size_t count) {
    const uint32_t pixel = PixelAt(pixels, first);
    size_t end = first + 1;
    while (end < count && PixelAt(pixels, end) == pixel) ++end;
    return end - first;
}

}  // namespace

// `pixels` must hold four bytes for each pixel of `size`; this is not checked here.
std::string PackPixelRuns(PixelRunsSize size, std::span<const std::byte> pixels) {
    std::string out(kMagic);
    PutWord(out, static_cast<uint32_t>(size.width));
    PutWord(out, static_cast<uint32_t>(size.height));
    const size_t count = size.pixels();
    const auto bytesOf = [&](size_t first, size_t length) {
        return std::string_view(reinterpret_cast<const char*>(pixels.data()) + first * kPixelBytes,
                                length * kPixelBytes);
    };
    size_t listed = 0;  // The first pixel of the list being gathered.
    const auto flushList = [&](size_t end) {
        // Skips the empty list between two neighbouring repeats; its word would be 0, which
        // unpacking refuses.
        if (end == listed) return;
        PutWord(out, static_cast<uint32_t>(end - listed) << 1);
        out += bytesOf(listed, end - listed);
    };
    for (size_t at = 0; at < count;) {
        const size_t repeats = RepeatsFrom(pixels, at, count);
        // Two equal pixels cost as much either way; a list broken for them would cost a word more.
        if (repeats < 3) {
            at += repeats;
            continue;
        }
        // The list has to go out before the repeat that ends it. For the pixels A B B C C C, the
        // list A B B is written with the word 6, then one C with the word 7.
        flushList(at);
        PutWord(out, static_cast<uint32_t>(repeats) << 1 | kRepeats);
        out += bytesOf(at, 1);
        listed = at += repeats;
    }
    // Writes the pixels gathered since the last repeat, which would otherwise be lost.
    flushList(count);
    return out;
}

Result<PixelRunsSize> ReadPixelRunsSize(std::string_view packed) {
    if (packed.size() < kHeaderBytes || !packed.starts_with(kMagic)) return Fail("not a packed picture");
    const uint32_t width = WordAt(packed, kMagic.size());
    const uint32_t height = WordAt(packed, kMagic.size() + sizeof(uint32_t));
    // The limit also lets both sides fit an `int` below.
    if (width > kLongestSide || height > kLongestSide) return Fail("a picture of {} x {} pixels", width, height);
    return PixelRunsSize{static_cast<int>(width), static_cast<int>(height)};
}

namespace {

/// Checks each run against the picture and the bytes left, and hands it to `put` with its length in bytes: a pixel to
/// repeat, or the pixels listed.
template <class Put>
Status ForEachRun(std::string_view packed, size_t pictureBytes, Put put) {
    size_t done = 0;
    size_t at = kHeaderBytes;
    // A picture without pixels skips the loop, and must then consist of the header alone.
    while (done < pictureBytes) {
        // `at` never passes the end, since each step forward was checked first, so the subtraction
        // cannot wrap.
        if (packed.size() - at < sizeof(uint32_t)) return Fail("the picture is cut short");
        const uint32_t word = WordAt(packed, at);
        at += sizeof(uint32_t);
        // Widened before the multiplication, so that even the longest length a word can hold does
        // not overflow 32 bits.
        const size_t bytes = size_t{word >> 1} * kPixelBytes;
        const bool repeats = word & kRepeats;
        const size_t given = repeats ? kPixelBytes : bytes;
        // This also refuses a run of no pixels, which packing never writes.
        if (bytes == 0 || bytes > pictureBytes - done) return Fail("a run overflows the picture");
        if (packed.size() - at < given) return Fail("the picture is cut short");
        put(reinterpret_cast<const std::byte*>(packed.data() + at), bytes, repeats);
        done += bytes;
        at += given;
    }
    if (at != packed.size()) return Fail("the picture has bytes past its end");
    return {};
}

void Repeat(const std::byte* pixel, std::byte* out, size_t bytes) {
    for (std::byte* end = out + bytes; out < end; out += kPixelBytes) std::memcpy(out, pixel, kPixelBytes);
}

}  // namespace

// The buffer must match the picture's size exactly. When a later run is damaged, the earlier ones
// have already been written to it.
Status UnpackPixelRuns(std::string_view packed, std::span<std::byte> pixels) {
    const Result<PixelRunsSize> size = ReadPixelRunsSize(packed);
    if (!size) return size.error();
    if (pixels.size() != size->pixels() * kPixelBytes) return Fail("the picture has another size");

    std::byte* out = pixels.data();
    return ForEachRun(packed, pixels.size(), [&](const std::byte* given, size_t bytes, bool repeats) {
        if (repeats) {
            Repeat(given, out, bytes);
        } else {
            std::memcpy(out, given, bytes);
        }
        out += bytes;
    });
}

// Needs memory for one row only. Rows go out as they fill up, so some may have been delivered
// before damage is found.
Status UnpackPixelRunRows(std::string_view packed, const PixelRowSink& row) {
    const Result<PixelRunsSize> size = ReadPixelRunsSize(packed);
    if (!size) return size.error();

    std::vector<std::byte> pixels(static_cast<size_t>(size->width) * kPixelBytes);
    size_t filled = 0;
    int rowIndex = 0;
    return ForEachRun(packed, size->pixels() * kPixelBytes, [&](const std::byte* given, size_t bytes, bool repeats) {
        // A run may cross rows: at a width of 4, a repeat of 6 pixels fills row 0 with 16 bytes
        // and puts the other 8 into row 1. A width of 0 never gets here, as such a picture has no
        // runs.
        for (size_t put = 0; put < bytes;) {
            const size_t length = std::min(bytes - put, pixels.size() - filled);
            if (repeats) {
                // Cuts fall between whole pixels, so a repeat starts from `given` each time, while
                // a list goes on at `given + put`.
                Repeat(given, pixels.data() + filled, length);
            } else {
                std::memcpy(pixels.data() + filled, given + put, length);
            }
            put += length;
            filled += length;
            if (filled == pixels.size()) {
                // The same buffer is refilled for the next row, so a reference kept to it will see
                // its contents change.
                row(rowIndex++, pixels);
                filled = 0;
            }
        }
    });
}

}  // namespace vask
