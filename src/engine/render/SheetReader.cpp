/*
 * Reads sprite sheets from disk and trims their frames to what is visible, either directly or on a
 * background thread. `Post` queues a job, `Run` reads it and stores the result, and `Deliver`
 * passes the results to their sheets on its caller's thread. One mutex guards the queue, the
 * results and both flags, and one condition variable wakes the worker as well as a waiting
 * `Deliver`.
 */
#include "engine/render/SheetReader.h"

#include <algorithm>

namespace vask {
namespace {

/// A clear margin stays round what is cut, so that a scaled drawing blends its edges into clear pixels, as the whole
/// frame's would.
constexpr int kMargin = 2;

SheetFrames::Frame Cut(Bitmap bitmap, const SpriteInfo& info) {
    const PixelRect visible = bitmap.VisibleBounds();
    if (visible.isEmpty()) return {.isBlank = true, .isRead = true};
    // Visible pixels from x 1, 10 wide, grow to x -1, 14 wide; the bitmap's left edge then brings
    // that back to x 0, 13 wide.
    const PixelRect kept =
        PixelRect{visible.x - kMargin, visible.y - kMargin, visible.w + 2 * kMargin, visible.h + 2 * kMargin}
            .Intersection({0, 0, bitmap.width, bitmap.height});
    // A sheet cut in nine stretches its middle to the edges, which must stay where they are.
    const bool isSliced = std::ranges::any_of(info.border, [](float margin) { return margin > 0; });
    const bool isCut = !isSliced && kept != PixelRect{0, 0, bitmap.width, bitmap.height};
    if (isCut) bitmap = bitmap.Cut(kept);
    return {.texture = Texture(std::move(bitmap)),
            .crop = isCut ? kept : PixelRect{0, 0, info.width, info.height},
            .isRead = true};
}

}  // namespace

Result<SheetFrames> ReadSheetFrames(const std::string& file, const SpriteInfo& info, const std::vector<bool>& wanted) {
    SheetFrames read;
    if (wanted.size() == 1) {
        Result<Bitmap> bitmap = Bitmap::LoadRuns(file);
        if (!bitmap) return bitmap.error();
        read.frames.push_back(Cut(*std::move(bitmap), info));
        return read;
    }

    Result<std::vector<Bitmap>> frames = Bitmap::LoadFrames(file, info.width, wanted);
    if (!frames) return frames.error();
    read.frames.resize(wanted.size());
    for (size_t frame = 0; frame < wanted.size(); ++frame) {
        if (!wanted[frame]) continue;
        if ((*frames)[frame].pixels.empty()) {
            read.problems.push_back(fmt::format("{}: frame {} lies past the picture's edge", file, frame));
        }
        read.frames[frame] = Cut(std::move((*frames)[frame]), info);
    }
    return read;
}

SheetReader::~SheetReader() {
    {
        const std::lock_guard lock(mutex_);
        isStopping_ = true;
        // Jobs not yet begun are dropped, but one being read is finished before `join` returns.
        jobs_.clear();
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SheetReader::Post(SpriteSheet& sheet, std::string file, const SpriteInfo& info, std::vector<bool> wanted) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({&sheet, std::move(file), info, std::move(wanted)});
    }
    // `thread_` is tested and set outside the mutex, so posts must not come from several threads
    // at once.
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    changed_.notify_all();
}

void SheetReader::Deliver(bool isWaiting) {
    std::vector<Read> read;
    {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough: the job in hand has already left it, so `isReading_`
        // counts too.
        if (isWaiting) changed_.wait(lock, [this] { return jobs_.empty() && !isReading_; });
        read = std::exchange(read_, {});
    }
    // Handed over without the lock, so that the worker is not held up meanwhile.
    for (Read& sheet : read) sheet.sheet->Take(std::move(sheet.frames));
}

void SheetReader::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !jobs_.empty() || isStopping_; });
        if (isStopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        isReading_ = true;
        // Posting and delivering can go on during the slow read.
        lock.unlock();
        Result<SheetFrames> frames = ReadSheetFrames(job.file, job.info, job.wanted);
        lock.lock();
        // The flag falls and the result is stored under the same lock, so a waiting `Deliver`
        // cannot see the work as done and miss its result.
        isReading_ = false;
        read_.push_back({job.sheet, std::move(frames)});
        changed_.notify_all();
    }
}

}  // namespace vask
