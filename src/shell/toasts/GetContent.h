#pragma once

#include "engine/ui/Frame.h"
#include "shell/toasts/Toast.h"

namespace vask {

/// One slot of the pick-up toasts, at the left edge.
class GetContent : public Toast {
public:
    Ref<Frame> bg;

    DERIVED_FIELDS(Toast, bg)

    void ContentInit(const StockData& sd);
};

}  // namespace vask
