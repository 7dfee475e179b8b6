#pragma once

#include <vector>

#include "base/math/Rect.h"
#include "engine/scene/Component.h"

namespace vask {

class WorldLabel;

/// Keeps the names of a crowd readable: of two that would overlap, only one is shown. Bosses and rare enemies come
/// first, then whoever is nearer the hero.
class NameThinner final : public Component {
public:
    /// Gives the current scene one, unless it has it.
    static void JoinScene();

private:
    struct Claim {
        WorldLabel* label;
        float remoteness;  ///< The lowest is served first.
    };

    void OnStart() override { StartRoutine(ThinNowAndThen()); }

    Routine ThinNowAndThen();
    void GatherClaims();
    void GrantClaims();

    std::vector<Claim> claims_;
    std::vector<Rect> taken_;
};

}  // namespace vask
