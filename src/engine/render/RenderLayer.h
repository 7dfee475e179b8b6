#pragma once

#include "base/Fields.h"

namespace vask {

/// The planes of the world, from back to front.
enum class RenderLayer {
    Ground,
    Shadow,
    Under,     ///< Effects at the feet.
    Standing,  ///< Figures and props: the lower on screen, the further in front.
    Over,      ///< Effects and bars.
    Text,
};

constexpr auto EnumNames(RenderLayer) {
    return Names("ground", "shadow", "under", "standing", "over", "text");
}

}  // namespace vask
