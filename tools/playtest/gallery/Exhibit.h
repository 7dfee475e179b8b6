#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Result.h"
#include "playtest/Driver.h"

namespace vask {

/// One picture of the gallery. Each is taken in a run of its own, so `open` may change anything and need close nothing.
struct Exhibit {
    enum class From {
        Home,      ///< Logged in to the first slot.
        Title,     ///< The title, with a save.
        FirstRun,  ///< The title, with no save at all.
    };
    using Opener = std::function<Status(Driver&)>;

    std::string name;
    Opener open;
    From from = From::Home;
    bool isWholeMap = false;  ///< In place of the screen, and on the new save only.
    bool isField = false;     ///< The field is the picture, and must read at a glance (`FindFieldClutter`).
};

using Exhibits = std::vector<Exhibit>;

/// Opens a screen by the lines of a playtest script: `{"credits", BySteps("tap settings\n tap credits")}`
Exhibit::Opener BySteps(std::string script);

/// Opens a screen from code: `{"notice", ByCall([] { ShowNotice("..."); })}`
Exhibit::Opener ByCall(std::function<void()> call);

// One for each folder of the game that has screens, each in a file of its name.
Exhibits ShellExhibits();
Exhibits HudExhibits();
Exhibits MenusExhibits();
Exhibits MaterialExhibits();
Exhibits ArenaExhibits();
Exhibits TitleExhibits();
Exhibits WorldExhibits();
Exhibits FieldExhibits();
Exhibits MapExhibits();
Exhibits PetBattleResultExhibits();

/// Call it while a game runs, since the maps are listed from its assets.
Exhibits AllExhibits();

}  // namespace vask
