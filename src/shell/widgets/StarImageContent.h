#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace vask {

/// A row of stars.
class StarImageContent final : public Component {
public:
    std::vector<Ref<Image>> starImages;

    FIELDS(starImages)

    /// Shows the first `amount` of them.
    void ContentInit(int amount) {
        for (int i = 0; i < std::ssize(starImages); ++i) starImages[i]->SetEnabled(i < amount);
    }
};

}  // namespace vask
