#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Ref.h"
#include "base/Service.h"
#include "base/math/Color.h"
#include "base/math/Rect.h"
#include "engine/render/PlaceApart.h"

namespace vask {

class Camera;
class Canvas;
class Projection;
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
    /// Adds the parts of the logical screen that the screens over the world hide.
    using CoverSource = std::function<void(std::vector<Rect>&)>;
    /// Asked at every frame that is drawn, until it is told again; names keep out of what it gives. Asking only
    /// then keeps a frame that is not drawn free of the cost.
    void SetScreenCover(CoverSource source);

private:
    friend class Camera;
    friend class Renderer;
    struct Placed;

    static Placed Place(Renderer& renderer);
    /// Moves the visible renderers that keep clear off one another, the gauges and the screen's cover, or leaves
    /// out those that find no room.
    void SpaceApart(const Projection& projection);
    /// Those that show through and have something in front of them.
    void FindCovered();
    /// Over all that stands, and under the effects and gauges.
    void DrawShownThrough(Canvas& canvas, const Projection& projection);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    std::vector<Renderer*> renderers_;  ///< Each is here from its construction to its destruction.
    std::vector<Ref<Camera>> cameras_;  ///< The running ones, oldest first.
    std::vector<Placed> visible_;
    std::vector<Renderer*> crowd_;  ///< The visible ones that keep apart, and their claims.
    std::vector<Claim> claims_;
    std::vector<Rect> blocked_;
    CoverSource coverSource_;
    std::vector<Rect> screenCover_;
    std::vector<Renderer*> covered_;
    uint64_t lastSerial_ = 0;
};

}  // namespace vask
