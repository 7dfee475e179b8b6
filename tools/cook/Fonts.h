#pragma once

namespace vask {

// The game's type, where the packages of packages.txt put it.
constexpr const char* kMainFontFile = "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf";
constexpr const char* kFallbackFontFile = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";

}  // namespace vask
