#pragma once

#include <vector>

#include "base/Service.h"
#include "engine/render/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vask {

/// While one exists, it is told of every fill and blit as it reaches the pixels: culled, scaled and tinted already.
/// The bench repeats them without the engine. Their textures are good until the frame is presented.
struct DrawLog : Service<DrawLog> {
    struct Entry {
        SDL_Renderer* renderer = nullptr;
        PixelRect clip;
        PixelRect area;
        Pixel color;
        SDL_Texture* texture = nullptr;  ///< Null for a fill.
        PixelRect source;
        float rotation = 0;
        bool isSolid = false;
    };

    std::vector<Entry> entries;
};

}  // namespace vask
