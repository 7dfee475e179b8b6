/*
 * Builds motions that write to an object's fields. ChangeTo() and Displace() read the field when
 * the motion begins and then set it outright from that start value, while Shake() adds to the
 * position step by step. Punches and shakes both take their offsets from a Swings, which is filled
 * with turning points ahead of time and eases between them.
 */
#include "engine/tween/Motions.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweener.h"

namespace vask {
namespace {

/// Offsets that are visited at equal intervals, starting and ending at rest.
class Swings {
public:
    /// `offsetOf(index, energy)` gives each turning point; the energy falls from 1 towards 0.
    Swings(int vibrato, float seconds, auto offsetOf) {
        // A vibrato of 10 over 0.5 seconds gives 5 intervals between 6 points. The two ends stay
        // at rest, and the 4 points between them get energies of 1, 0.8, 0.6 and 0.4. At least 2
        // intervals leave room for one turning point in the shortest motion.
        const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
        points_.resize(count + 1);
        for (int i = 0; i + 1 < count; ++i) points_[i + 1] = offsetOf(i, 1 - static_cast<float>(i) / count);
    }

    Vec2 At(float progress) const {
        if (progress <= 0 || progress >= 1) return {};
        const float place = progress * static_cast<float>(points_.size() - 1);
        // Just below 1, the product may round up to the last point, and index + 1 would then run
        // past the end.
        const size_t index = std::min(static_cast<size_t>(place), points_.size() - 2);
        // Each stretch sets off fast and slows down towards its turning point.
        return Lerp(points_[index], points_[index + 1], Evaluate(Ease::OutQuad, place - static_cast<float>(index)));
    }

private:
    std::vector<Vec2> points_;
};

Swings DrawJolts(float seconds, const ShakeStyle& style) {
    Random& random = Tweener::Get().shakeRandom();
    float degrees = random.Range(0.0f, 360.0f);
    return Swings(style.vibrato, seconds, [&](int, float energy) {
        // With a randomness of 90, the next jolt points 90 to 270 degrees on from the last.
        degrees += 180 + random.Range(-style.randomness, style.randomness);
        return Vec2{style.strength * (style.isFading ? energy : 1), 0}.Rotated(degrees);
    });
}

/// Displaces a field by `offsetAt(progress)` from the value it has when the motion begins.
Motion Displace(SceneObject& object, Vec2& field, float seconds, auto offsetAt) {
    return Motion(&object, seconds, [&field, offsetAt = std::move(offsetAt)] {
        // The field is held by reference and its start by value. As each call overwrites the
        // field, of two displacements of one field the later one shown wins.
        return [&field, start = field, offsetAt](float progress) { field = start + offsetAt(progress); };
    });
}

}  // namespace

Motion Count(double start, double end, float seconds, std::function<void(double)> show) {
    // Without a target, only the tween itself can end this early, so whatever `show` captures must
    // live as long as the tween may run.
    return Motion(nullptr, seconds, [start, end, show = std::move(show)] {
        return [=](float progress) { show(std::lerp(start, end, progress)); };
    });
}

Motion MoveTo(SceneObject& object, Vec2 end, float seconds) {
    return ChangeTo(object, object.localPosition, end, seconds);
}

Motion MoveXTo(SceneObject& object, float x, float seconds) {
    // Binds x alone, so another motion can change y at the same time.
    return ChangeTo(object, object.localPosition.x, x, seconds);
}

Motion MoveYTo(SceneObject& object, float y, float seconds) {
    return ChangeTo(object, object.localPosition.y, y, seconds);
}

Motion MoveBy(SceneObject& object, Vec2 offset, float seconds) {
    return Displace(object, object.localPosition, seconds, [offset](float progress) { return offset * progress; });
}

Motion Jump(SceneObject& object, float height, float seconds) {
    return Displace(object, object.localPosition, seconds, [height](float progress) {
        // A parabola that is 0 at both ends and reaches `height` at a progress of 0.5. The
        // progress is already eased, so that need not be at half time.
        return Vec2{0, 4 * height * progress * (1 - progress)};
    });
}

Motion ScaleTo(SceneObject& object, Vec2 end, float seconds) {
    return ChangeTo(object, object.scale, end, seconds);
}

Motion ScaleTo(SceneObject& object, float end, float seconds) {
    return ScaleTo(object, Vec2{end, end}, seconds);
}

Motion RotateTo(SceneObject& object, float degrees, float seconds) {
    return ChangeTo(object, object.rotation, degrees, seconds);
}

Motion PunchScale(SceneObject& object, Vec2 punch, float seconds, PunchStyle style) {
    const Swings swings(style.vibrato, seconds, [&](int index, float energy) {
        // Even swings go out and odd ones come back. Over 0.5 seconds with the default style, the
        // punch is multiplied by 1, -0.8, 0.6 and -0.4. An elasticity of 0 returns only to rest.
        return punch * (index % 2 == 0 ? energy : -energy * style.elasticity);
    });
    const auto offsetAt = [swings](float progress) { return swings.At(progress); };
    // Swings eases each stretch by itself; an easing over the whole would space the swings
    // unevenly.
    return Displace(object, object.scale, seconds, offsetAt).Eased(Ease::Linear);
}

Motion Shake(SceneObject& object, float seconds, ShakeStyle style) {
    const auto begin = [&object, seconds, style] {
        // The jolts are drawn as the motion begins, so a motion that never begins takes nothing
        // from the random stream.
        return [&object, jolts = DrawJolts(seconds, style), shown = Vec2{}](float progress) mutable {
            const Vec2 offset = jolts.At(progress);
            // Adds only the difference from the offset shown before, which leaves other additions
            // to the position in place. The last offset is zero, so by its end the shake has taken
            // back all that it added.
            object.localPosition += offset - std::exchange(shown, offset);
        };
    };
    return Motion(&object, seconds, begin).Eased(Ease::Linear);
}

}  // namespace vask
