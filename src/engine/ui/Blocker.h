#pragma once

#include "engine/ui/Control.h"

namespace vask {

/// Swallows the touches on its box, so that they reach nothing below it.
class Blocker : public Control {
public:
    bool isTappable() const override { return false; }
};

}  // namespace vask
