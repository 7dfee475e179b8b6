#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/Service.h"

namespace vask {

class Animator;

/// Advances every running `Animator` once a frame, after the tweens.
class Animators : public Service<Animators> {
public:
    /// Keeps it for as long as it runs.
    void Add(Animator& animator);
    void Step(float deltaTime);

private:
    std::vector<Ref<Animator>> running_;
};

}  // namespace vask
