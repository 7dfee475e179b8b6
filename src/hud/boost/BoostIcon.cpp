/*
 * Puts whole seconds on a label, and sets its text only when that number differs from the last one
 * shown.
 */
#include "hud/boost/BoostIcon.h"

#include "base/math/Saturate.h"
#include "engine/ui/Label.h"

namespace vask {

void BoostIcon::ShowSeconds(float seconds) {
    const int whole = ToInt32(seconds);
    if (std::exchange(shownSeconds_, whole) != whole) timeText->SetText(std::to_string(whole));
}

}  // namespace vask
