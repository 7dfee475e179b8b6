#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Result.h"
#include "base/Service.h"
#include "engine/scene/SceneObject.h"

namespace vask {

/// The scenes of the game by name: "maps/<Name>.tmj" or, for one that is no map, "scenes/<Name>.json".
class Scenes : public Service<Scenes> {
public:
    /// Sorted.
    std::vector<std::string> Names() const;
    bool Has(std::string_view name) const;

    /// The scene's objects, dormant.
    Result<std::unique_ptr<SceneObject>> Build(std::string_view name) const;

    void Request(std::string name) { requested_ = std::move(name); }

    /// The last step of a frame; gives whether the scene changed. A broken scene is logged and the old one stays.
    bool SwapIfRequested();

private:
    std::optional<std::string> requested_;
};

/// Replaces the current scene at the end of the frame. Of several requests in one frame the last holds.
inline void LoadScene(std::string name) {
    Scenes::Get().Request(std::move(name));
}

}  // namespace vask
