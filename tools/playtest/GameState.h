#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Fields.h"

namespace vask {

/// The hero, as the game state shows him. Not nested in `GameState`: clang cannot make a nested struct with member
/// initialisers before the enclosing class is complete, which the optional member asks for.
struct ObservedHero {
    float x = 0;
    float y = 0;
    int64_t level = 0;
    int64_t hp = 0;

    FIELDS(x, y, level, hp)
};

/// A button that a finger can press.
struct ObservedButton {
    std::string name;
    float x = 0;
    float y = 0;

    FIELDS(name, x, y)
};

/// What a player can see and press at one moment.
struct GameState {
    std::string scene;
    bool frozen = false;            ///< The modal flag.
    std::vector<std::string> open;  ///< The classes of the open screens and windows.
    std::optional<ObservedHero> hero;
    std::vector<ObservedButton> buttons;
    std::vector<std::string> texts;

    FIELDS(scene, frozen, open, hero, buttons, texts)
};

GameState ObserveGame();

}  // namespace vask
