#pragma once

#include <string>
#include "engine/render/Sprite.h"

namespace vask {

/// A toast that waits for its turn.
struct StockData {
    std::string contentName;
    Sprite contentImage;
    int colorNum = 0;
};

}  // namespace vask
