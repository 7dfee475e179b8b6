#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/device/Repaint.h"
#include "engine/render/device/TextureData.h"

namespace vask {

/// Keeps scaled, mirrored and tinted copies of textures for as long as they are being drawn. The software renderer
/// is several times slower at any of these than at a plain blit, and it scales coarsely.
class RepaintCache {
public:
    /// The copy, made if need be. It lasts at least until `EndFrame`.
    TextureData& Get(const TextureData& original, const Recipe& recipe);

    /// Whether that part of the picture was scaled to another size in the frame before, as a growing or shrinking one
    /// is: none of its copies will serve again, so only what is in sight is worth making.
    bool IsResizing(const TextureData& original, const Recipe& recipe);
    /// Copies that were not drawn in this frame are kept for a while if they take no more than a screenful of
    /// `screenPixels`, and otherwise let go.
    void EndFrame(size_t screenPixels);
    void Clear() { copies_.clear(); }

private:
    struct Key {
        uint64_t textureId;
        Recipe recipe;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    struct Copy {
        Copy(Bitmap bitmap, uint64_t frame) : texture(std::move(bitmap)), firstFrame(frame) {}

        TextureData texture;
        uint64_t firstFrame;
        uint64_t lastFrame = 0;
    };

    /// The sizes that a part of a picture was scaled to in this frame and the one before.
    struct Sizes {
        struct Size {
            int width = 0;
            int height = 0;
            bool isResizing = false;
        };

        std::vector<Size> now;
        std::vector<Size> before;
        uint64_t frame = 0;
    };

    std::unordered_map<Key, Copy, KeyHash> copies_;
    std::unordered_map<Key, Sizes, KeyHash> sizes_;  ///< By the picture and its part, without the rest of the recipe.
    uint64_t frame_ = 0;
};

}  // namespace vask
