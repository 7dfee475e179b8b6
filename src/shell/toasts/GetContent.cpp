/*
 * Fills one pick-up slot: the background colour comes from the list of the panel above it, the
 * slide from Toast::Present.
 */
#include "shell/toasts/GetContent.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"
#include "shell/toasts/GetContentShowPanel.h"

namespace vask {

void GetContent::ContentInit(const StockData& sd) {
    const std::vector<Color>& colors = object().GetInParents<GetContentShowPanel>()->bgColorList;
    if (sd.colorNum >= 0 && sd.colorNum < std::ssize(colors)) {
        bg->color = colors[sd.colorNum];
    } else {
        LogError("there is no toast colour {}", sd.colorNum);
    }
    // Reached after a bad colour number too: the notice still appears, on the background it had
    // before.
    Present(sd, {.distance = 200, .inSeconds = 0.3f, .holdSeconds = 1.2f, .outSeconds = 0.5f});
}

}  // namespace vask
