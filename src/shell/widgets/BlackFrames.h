#pragma once

#include <vector>

#include "engine/ui/Image.h"

namespace vask {

/// Switches on the bars that frame the picture.
class BlackFrames : public Component {
public:
    std::vector<Ref<Image>> blackObjects;

    FIELDS(blackObjects)

private:
    void OnStart() override {
        for (const Ref<Image>& bar : blackObjects) bar->SetEnabled(true);
    }
};

}  // namespace vask
