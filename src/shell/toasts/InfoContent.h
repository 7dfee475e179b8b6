#pragma once

#include "shell/toasts/Toast.h"

namespace vask {

/// The slot of the info toasts, at the right edge.
class InfoContent : public Toast {
public:
    void ContentInit(const StockData& sd) {
        Present(sd, {.distance = -300, .inSeconds = 0.8f, .holdSeconds = 1.8f, .outSeconds = 0.7f});
    }
};

}  // namespace vask
