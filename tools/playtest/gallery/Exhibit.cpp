/*
 * Both makers wrap their argument in an opener that owns it, so the opener can run long after the
 * call that made it. The folders' lists are joined in a fixed order.
 */
#include "playtest/gallery/Exhibit.h"

#include <sstream>

#include "playtest/Script.h"

namespace vask {

Exhibit::Opener BySteps(std::string script) {
    return [script = std::move(script)](Driver& driver) {
        std::istringstream input(script);
        // What the script prints is dropped; its status is what counts.
        std::ostringstream output;
        return RunScript(driver, input, output);
    };
}

Exhibit::Opener ByCall(std::function<void()> call) {
    return [call = std::move(call)](Driver& driver) {
        call();
        // The call returns nothing, so the status has to come from the log.
        return driver.CheckLog();
    };
}

Exhibits AllExhibits() {
    Exhibits all;
    for (const auto list : {TitleExhibits, ShellExhibits, HudExhibits, MenusExhibits, MaterialExhibits, ArenaExhibits,
                            WorldExhibits, FieldExhibits, PetBattleResultExhibits, MapExhibits}) {
        for (Exhibit& exhibit : list()) all.push_back(std::move(exhibit));
    }
    return all;
}

}  // namespace vask
