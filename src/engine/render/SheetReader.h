#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/Result.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"

namespace vask {

/// The frames of a sheet as read from its file, each cut to what it shows: what `SpriteSheet` holds. Made on any
/// thread, since it touches nothing but the file.
struct SheetFrames {
    struct Frame {
        Texture texture;
        PixelRect crop;        ///< Where the texture lies within the frame.
        bool isBlank = false;  ///< It shows nothing.
        bool isRead = false;   ///< It was asked for.
    };

    std::vector<Frame> frames;
    std::vector<std::string> problems;  ///< For the log, which is the game thread's.
};

/// Reads the frames asked for of the sheet in `file`.
Result<SheetFrames> ReadSheetFrames(const std::string& file, const SpriteInfo& info, const std::vector<bool>& wanted);

/// Reads sheets on a thread of its own, for frames that have no time to wait for the disk and the unpacking. What it
/// has read is handed to the sheets on the game's thread, by `Deliver`. The thread starts with the first read.
class SheetReader {
public:
    SheetReader() = default;
    /// Lets go what has not been read yet.
    ~SheetReader();

    SheetReader(const SheetReader&) = delete;
    SheetReader& operator=(const SheetReader&) = delete;

    /// `sheet` must outlive this reader, or the next `Deliver`.
    void Post(SpriteSheet& sheet, std::string file, const SpriteInfo& info, std::vector<bool> wanted);

    /// Hands each sheet that has been read what was read; with `isWaiting`, waits first for every one posted.
    void Deliver(bool isWaiting);

private:
    struct Job {
        SpriteSheet* sheet = nullptr;
        std::string file;
        SpriteInfo info;
        std::vector<bool> wanted;
    };

    struct Read {
        SpriteSheet* sheet = nullptr;
        Result<SheetFrames> frames;
    };

    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::vector<Read> read_;
    bool isReading_ = false;
    bool isStopping_ = false;
    std::thread thread_;
};

}  // namespace vask
