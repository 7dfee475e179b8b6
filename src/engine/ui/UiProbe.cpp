/*
 * Works out which controls a tap would reach right now and at which point, without sending a
 * touch. Both queries take a snapshot of the controls in view and test sample points against it.
 * Only when that holds no match for a path does the search turn to the whole object tree, to
 * explain why.
 */
#include "engine/ui/UiProbe.h"

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Box.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"

namespace vask {
namespace {

/// The controls in view with what can be seen of each, so that many points are tested in one walk.
class Targets {
public:
    struct Target {
        Control* control;
        Rect area;
    };

    Targets() {
        Ui::Get().ForEachVisibleBox([&](Box& box, const Placement& placement) {
            const Rect area = placement.rect.Intersection(placement.clip);
            Control* control = box.control();
            // These are the conditions of `Ui::ControlAt`. Controls that are disabled or not
            // tappable are included, because they still cover what lies beneath them.
            if (control && control->takesTouches() && !area.IsEmpty()) all.push_back({control, area});
        });
    }

    Control* At(Vec2 point) const {
        // The list is in drawing order, so the last match is the topmost.
        for (auto target = all.rbegin(); target != all.rend(); ++target) {
            if (target->area.Contains(point)) return target->control;
        }
        return nullptr;
    }

    /// A point at which a finger reaches the target: its centre if possible.
    std::optional<Vec2> FreePoint(const Target& target) const {
        // The centre comes first, then the rest of its row: an area of 100 by 40 at the origin is
        // tried at (50, 20), (30, 20) and (70, 20). A control free only between these points
        // counts as covered.
        constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
        for (const float down : kShares) {
            for (const float across : kShares) {
                const Vec2 point{target.area.x + target.area.w * across, target.area.y + target.area.h * down};
                if (At(point) == target.control) return point;
            }
        }
        return std::nullopt;
    }

    std::vector<Target> all;
};

/// Why none of the controls at `path` is among those in view.
Error ExplainAbsence(std::string_view path) {
    bool exists = false;
    for (const SceneObject* top : {&Stage::Get().kept(), &Stage::Get().scene()}) {
        for (Control* control : top->GetAllBelow<Control>()) {
            if (!control->isTappable() || !control->takesTouches() || !HasPath(control->object(), path)) continue;
            if (control->isEnabled() && control->box().Locate()) return Fail("'{}' is scrolled out of view", path);
            // Only remembered, since a later match may turn out to be scrolled out of view
            // instead.
            exists = true;
        }
    }
    return exists ? Fail("'{}' is hidden", path) : Fail("there is no widget '{}' to press", path);
}

}  // namespace

bool HasPath(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.name == path;
    if (object.name != path.substr(slash + 1)) return false;
    for (const SceneObject* above = object.parent(); above; above = above->parent()) {
        // Ancestors that do not match are skipped: "menu/play" finds a "play" inside a "row"
        // inside "menu".
        if (HasPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

std::vector<Pressable> ListPressables() {
    const Targets targets;
    std::vector<Pressable> pressables;
    for (const auto& target : targets.all) {
        if (!target.control->isTappable() || !target.control->isInteractable) continue;
        if (const auto point = targets.FreePoint(target)) pressables.push_back({target.control->object().name, *point});
    }
    return pressables;
}

Result<Pressable> FindPressable(std::string_view path) {
    const Targets targets;
    // An obstacle does not end the search, as a later match may be pressable; otherwise the last
    // one found is reported.
    std::optional<Error> obstacle;
    for (const auto& target : targets.all) {
        const SceneObject& object = target.control->object();
        if (!target.control->isTappable() || !HasPath(object, path)) continue;
        const std::optional<Vec2> point = targets.FreePoint(target);
        if (!point) {
            // The centre lies in the target's own area, so `At` finds a control there, and
            // `FreePoint` has already ruled out the target itself.
            obstacle = Fail("'{}' is covered by '{}'", path, targets.At(target.area.centre())->object().name);
        } else if (!target.control->isInteractable) {
            obstacle = Fail("'{}' is disabled", path);
        } else {
            return Pressable{object.name, *point};
        }
    }
    return obstacle ? *obstacle : ExplainAbsence(path);
}

}  // namespace vask
