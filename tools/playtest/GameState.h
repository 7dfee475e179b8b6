#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Fields.h"

namespace vask {

/// What a player can see and press at one moment.
struct GameState {
    struct HeroState {
        float x = 0;
        float y = 0;
        int64_t level = 0;
        int64_t hp = 0;

        FIELDS(x, y, level, hp)
    };

    struct ButtonState {
        std::string name;
        float x = 0;
        float y = 0;

        FIELDS(name, x, y)
    };

    std::string scene;
    bool frozen = false;            ///< The modal flag.
    std::vector<std::string> open;  ///< The classes of the open screens and windows.
    std::optional<HeroState> hero;
    std::vector<ButtonState> buttons;
    std::vector<std::string> texts;

    FIELDS(scene, frozen, open, hero, buttons, texts)
};

GameState ObserveGame();

}  // namespace vask
