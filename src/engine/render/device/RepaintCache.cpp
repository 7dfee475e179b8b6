#include "engine/render/device/RepaintCache.h"

#include <algorithm>

namespace vask {
namespace {

/// Long enough for the frames of an animation to come round again.
constexpr uint64_t kIdleFrames = 180;

}  // namespace

size_t RepaintCache::KeyHash::operator()(const Key& key) const {
    const Recipe& recipe = key.recipe;
    size_t hash = key.textureId;
    for (const int part : {recipe.source.x, recipe.source.y, recipe.width, recipe.height, int{recipe.flipX},
                           int{recipe.tint.r}, int{recipe.tint.g}, int{recipe.tint.b}, int{recipe.tint.a}}) {
        hash = hash * 1'000'003 + part;
    }
    return hash;
}

TextureData& RepaintCache::Get(const TextureData& original, const Recipe& recipe) {
    const Key key{original.id(), recipe};
    auto found = copies_.find(key);
    if (found == copies_.end()) found = copies_.try_emplace(key, Repaint(original.pixels(), recipe), frame_).first;
    found->second.lastFrame = frame_;
    return found->second.texture;
}

bool RepaintCache::IsResizing(const TextureData& original, const Recipe& recipe) {
    Sizes& sizes = sizes_[{original.id(), {.source = recipe.source}}];
    if (sizes.frame != frame_) {
        sizes.before = sizes.frame + 1 == frame_ ? std::move(sizes.now) : std::vector<Sizes::Size>{};
        sizes.now.clear();
        sizes.frame = frame_;
    }
    const auto isThisSize = [&](const Sizes::Size& size) {
        return size.width == recipe.width && size.height == recipe.height;
    };
    if (const auto now = std::ranges::find_if(sizes.now, isThisSize); now != sizes.now.end()) return now->isResizing;
    // A picture that comes to rest keeps the answer that it had while it was moving, so that it is not copied whole
    // at the moment when it stops.
    const auto before = std::ranges::find_if(sizes.before, isThisSize);
    const bool isResizing = before == sizes.before.end() ? !sizes.before.empty() : before->isResizing;
    sizes.now.push_back({recipe.width, recipe.height, isResizing});
    return isResizing;
}

void RepaintCache::EndFrame(size_t screenPixels) {
    std::erase_if(sizes_, [&](const auto& entry) { return entry.second.frame < frame_; });
    size_t bytes = 0;  // Of the copies that were not drawn in this frame.
    for (const auto& [key, copy] : copies_) {
        if (copy.lastFrame < frame_) bytes += sizeof(Pixel) * key.recipe.wanted.w * key.recipe.wanted.h;
    }

    std::erase_if(copies_, [&](const auto& entry) {
        const Copy& copy = entry.second;
        // What served for a single frame was a step of a tween, which will not come again.
        const bool isWorthKeeping = 2 * bytes <= sizeof(Pixel) * screenPixels && copy.lastFrame > copy.firstFrame;
        return frame_ - copy.lastFrame > (isWorthKeeping ? kIdleFrames : 0);
    });
    ++frame_;
}

}  // namespace vask
