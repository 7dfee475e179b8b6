#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace vask {

/// The measures of a packed picture.
struct PixelRunsSize {
    int width = 0;
    int height = 0;

    size_t pixels() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }
    bool operator==(const PixelRunsSize&) const = default;
};

/// Packs a picture of four bytes a pixel, row after row, as runs: each is a word that gives its length and says
/// whether it repeats one pixel or lists its pixels. Pictures come out several times larger than a PNG, but unpack
/// at about the speed of a copy, which a map's first frame needs. The order of a pixel's bytes is the caller's.
std::string PackPixelRuns(PixelRunsSize size, std::span<const std::byte> pixels);

/// The measures that a packed picture states, or an error if it is no packed picture.
Result<PixelRunsSize> ReadPixelRunsSize(std::string_view packed);

/// Fails unless the runs fill exactly `pixels`, whose size is the one that `ReadPixelRunsSize` gives.
Status UnpackPixelRuns(std::string_view packed, std::span<std::byte> pixels);

/// Takes one row of an unpacked picture: its index, from the top, and its pixels.
using PixelRowSink = std::function<void(int, std::span<const std::byte>)>;

/// As `UnpackPixelRuns`, a row at a time, from the top: for reading part of a picture without holding all of it. The
/// rows before a fault have been given by the time that it is reported.
Status UnpackPixelRunRows(std::string_view packed, const PixelRowSink& row);

}  // namespace vask
