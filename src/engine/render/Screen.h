#pragma once

#include "base/math/Rect.h"
#include "base/math/Vec2.h"

namespace vask {

/// The logical screen: y points down from the top left corner, whatever the size of the window.
inline constexpr int kScreenWidth = 720;
inline constexpr int kScreenHeight = 1280;
inline constexpr Vec2 kScreenSize{kScreenWidth, kScreenHeight};
inline constexpr Rect kScreenRect{0, 0, kScreenWidth, kScreenHeight};

/// Logical pixels to one world unit, before the camera's zoom.
inline constexpr float kPixelsPerUnit = 32;

}  // namespace vask
