#pragma once

#include "support/EngineTest.h"

namespace vask {

/// A test that measures or draws text: its assets folder starts with the game's fonts.
class TextTest : public EngineTest {
protected:
    TextTest() {
        const std::filesystem::path fonts = assets.path() / "fonts";
        std::filesystem::create_directory(fonts);
        std::filesystem::create_symlink("/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf", fonts / "main.otf");
        std::filesystem::create_symlink("/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
                                        fonts / "fallback.ttf");
    }
};

}  // namespace vask
