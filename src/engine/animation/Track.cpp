/*
 * Writes one track's curves and sprites into a scene object. Bind must run first: it resolves the
 * object and caches pointers to its sprite and colour, and Show then writes through them at a
 * given moment. A missing target is logged once in Bind and skipped quietly in Show.
 */
#include "engine/animation/Track.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/WorldLabel.h"
#include "engine/ui/Image.h"

namespace vask {
namespace {

Sprite* SpriteOf(SceneObject& object) {
    if (auto* renderer = object.Get<SpriteRenderer>()) return &renderer->sprite;
    if (auto* image = object.Get<Image>()) return &image->sprite;
    return nullptr;
}

Color* ColorOf(SceneObject& object) {
    if (auto* renderer = object.Get<SpriteRenderer>()) return &renderer->color;
    if (auto* label = object.Get<WorldLabel>()) return &label->color;
    if (auto* graphic = object.Get<Graphic>()) return &graphic->color;
    return nullptr;
}

template <class Value>
void Sample(const Curve<Value>& curve, float time, Value& value) {
    if (curve.empty()) return;
    // Finds the first key strictly later than `time`, so of two keys at the same time the later
    // one wins, giving a jump.
    const auto to = std::find_if(curve.begin(), curve.end(), [time](const auto& key) { return key.time > time; });
    if (to == curve.begin()) {
        value = curve.front().value;
    } else if (to == curve.end()) {
        value = curve.back().value;
    } else {
        const auto from = to - 1;
        // Between keys 1 at 0.2 and 0 at 0.3, time 0.25 is half way, which is 0.5 when linear. The
        // divisor is above 0, since `from` is not later than `time` and `to` is.
        value = Lerp(from->value, to->value, Evaluate(to->ease, (time - from->time) / (to->time - from->time)));
    }
}

}  // namespace

void Track::Bind(SceneObject& root) {
    object_ = child.empty() ? &root : root.Find(child);
    if (!object_) return LogError("{}: no child \"{}\" to animate", root.Path(), child);

    // A sheet replaces any sprites listed beside it.
    if (!sheet.empty()) sprites = Sprite::LoadSheet(sheet);
    shownSprite_ = SpriteOf(*object_);
    shownColor_ = ColorOf(*object_);
    if (!shownSprite_ && !sprites.empty()) LogError("{}: no sprite to animate", object_->Path());
    if (!shownColor_ && !(color.empty() && alpha.empty())) LogError("{}: no colour to animate", object_->Path());
}

void Track::Show(float time, float length) const {
    if (!object_) return;
    Sample(position, time, object_->localPosition);
    Sample(scale, time, object_->scale);
    Sample(rotation, time, object_->rotation);
    if (shownColor_) {
        Sample(color, time, *shownColor_);
        // Comes after the colour, so an alpha curve overrides the alpha that the colour curve
        // wrote.
        Sample(alpha, time, shownColor_->a);
    }
    if (shownSprite_ && !sprites.empty()) {
        // Four sprites over 1 s give index 2 at 0.5 s. At the very end the index would be 4, hence
        // the cap at the last sprite.
        const auto frame = static_cast<size_t>(time / length * static_cast<float>(sprites.size()));
        *shownSprite_ = sprites[std::min(frame, sprites.size() - 1)];
    }
}

}  // namespace vask
