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

    FIELDS(layer, sortingOrder)

    explicit Renderer(RenderLayer firstLayer = RenderLayer::Standing);
    ~Renderer() override;

    /// A rectangle of the world, from its lowest x and y, that holds all that `Draw` would draw.
    virtual Rect Bounds() const = 0;
    /// Called only when the bounds are in view. It must not add or remove renderers.
    virtual void Draw(Canvas& canvas, const Projection& projection) = 0;

protected:
    /// The world rectangle that it keeps clear of the others that keep apart, as names over a crowd do; none for most.
    virtual std::optional<Rect> Footprint() const { return std::nullopt; }
    /// In units: how far the view raises it in this frame to keep it clear.
    float lift() const { return lift_; }

private:
    friend class WorldView;

    float lift_ = 0;

    size_t slot_ = 0;      ///< Its place in the view's list.
    uint64_t serial_ = 0;  ///< Breaks ties: the younger is in front.
};

}  // namespace vask
