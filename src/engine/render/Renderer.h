#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/Fields.h"
#include "base/math/Rect.h"
#include "engine/render/RenderLayer.h"
#include "engine/scene/Component.h"

namespace vask {

class Canvas;
class Projection;
class WorldView;

/// Base of everything that is drawn in the world. It shows while it is enabled and its object is active.
class Renderer : public Component {
public:
    RenderLayer layer = RenderLayer::Standing;
    int sortingOrder = 0;  ///< Higher is in front. In `Standing` it counts only between things at the same depth.
    /// In `Standing`: drawn again, faintly, over whatever stands in front of it, so that it is never lost from sight.
    bool showsThrough = false;

    FIELDS(layer, sortingOrder, showsThrough)

    explicit Renderer(RenderLayer firstLayer = RenderLayer::Standing);
    ~Renderer() override;

    /// Whether it was left out of the last frame, finding no room among others that keep clear.
    bool isCrowdedOut() const { return isCrowdedOut_; }

    /// A rectangle of the world, from its lowest x and y, that holds all that `Draw` would draw.
    virtual Rect Bounds() const = 0;
    /// Called only when the bounds are in view. It must not add or remove renderers.
    virtual void Draw(Canvas& canvas, const Projection& projection) = 0;
    /// The same, with `opacity` from 0 to 1; those that cannot draw faintly draw nothing.
    virtual void DrawFaintly(Canvas& /*canvas*/, const Projection& /*projection*/, float /*opacity*/) {}

protected:
    /// How one that keeps clear of the others, as names over a crowd do, may be moved to keep clear.
    struct Leeway {
        Rect footprint;      ///< The world rectangle that it keeps clear.
        int precedence = 0;  ///< Of two that want one place, the higher has it.
        float drop = 0;      ///< How far down it may go to come out from under the screens.
    };

    /// None for most.
    virtual std::optional<Leeway> KeepsClear() const { return std::nullopt; }
    /// Whether what keeps clear must keep off it too, as off a gauge.
    virtual bool isObstacle() const { return false; }
    /// In units, y up: how far the view moves it in this frame to keep it clear.
    Vec2 shift() const { return shift_; }

private:
    friend class WorldView;

    Vec2 shift_;
    bool isCrowdedOut_ = false;  ///< It found no room in this frame, and is not drawn.

    size_t slot_ = 0;      ///< Its place in the view's list.
    uint64_t serial_ = 0;  ///< Breaks ties: the younger is in front.
};

}  // namespace vask
