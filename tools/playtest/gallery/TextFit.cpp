/*
 * Searches the stage for labels whose text does not fit. Labels that are not running, have no
 * place on the display, are fully transparent or hold no text are passed over. The rest get at
 * most one fault each, with overflow named before clipping.
 */
#include "playtest/gallery/TextFit.h"

#include "engine/scene/Stage.h"
#include "engine/ui/Box.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace vask {
namespace {

constexpr float kSlack = 1;  // Pixels; layouts round.

bool IsClipped(const Label& label, const Placement& placement) {
    // Both differences are positive where the content sticks out: content from x = 10 in a clip
    // from x = 12 gives 2, which exceeds kSlack, while 1 would pass.
    const Vec2 before = placement.clip.min() - placement.content.min();
    const Vec2 after = placement.content.max() - placement.clip.max();
    if (before.x > kSlack || after.x > kSlack) return true;
    return !label.object().GetInParents<ScrollView>() && (before.y > kSlack || after.y > kSlack);
}

}  // namespace

std::vector<std::string> FindUnfitTexts() {
    std::vector<std::string> faults;
    for (Label* label : Stage::Get().FindAll<Label>()) {
        const std::optional<Placement> placement = label->box().Locate();
        if (!label->isRunning() || !placement || placement->tint.a <= 0 || label->text().empty()) continue;
        const char* fault = label->IsOverflowing()          ? "overflows"
                            : IsClipped(*label, *placement) ? "is clipped"
                                                            : nullptr;
        if (fault) faults.push_back(fmt::format("\"{}\" {} in {}", label->PlainText(), fault, label->object().Path()));
    }
    return faults;
}

}  // namespace vask
