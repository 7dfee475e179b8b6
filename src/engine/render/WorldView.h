#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "base/Service.h"
#include "base/math/Color.h"
#include "base/math/Rect.h"

namespace vask {

class Camera;
class Canvas;
class Renderer;

/// Draws the renderers that the main camera sees, back to front. A frame that is not drawn costs it nothing.
class WorldView : public Service<WorldView> {
public:
    WorldView();
    ~WorldView();

    /// What the frame should begin with: the main camera's background, or black.
    Color background() const;
    /// Draws nothing while there is no camera.
    void Draw(Canvas& canvas);

private:
    friend class Camera;
    friend class Renderer;
    struct Placed;

    static Placed Place(Renderer& renderer);
    /// Raises the visible renderers with a footprint clear of one another.
    void SpaceApart();
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    std::vector<Renderer*> renderers_;  ///< Each is here from its construction to its destruction.
    std::vector<Ref<Camera>> cameras_;  ///< The running ones, oldest first.
    std::vector<Placed> visible_;
    std::vector<Renderer*> crowd_;  ///< The visible ones that keep apart, and their footprints.
    std::vector<Rect> footprints_;
    uint64_t lastSerial_ = 0;
};

}  // namespace vask
