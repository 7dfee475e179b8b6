#pragma once

#include "base/Fields.h"
#include "engine/ui/Widget.h"

namespace vask {

/// A widget that shows something in a colour: a picture, a frame or a text. It does not take touches.
class Graphic : public Widget {
public:
    Color color;

    FIELDS(color)
};

}  // namespace vask
