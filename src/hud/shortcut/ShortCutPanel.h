#pragma once

#include <vector>

#include "hud/shortcut/ShortCutContent.h"

namespace vask {

/// The bar of items that are used with one tap.
class ShortCutPanel final : public Component {
public:
    std::vector<Ref<ShortCutContent>> shortCutContents;

    FIELDS(shortCutContents)

    /// To be called whenever the slots or the amounts held may have changed.
    void PanelInit() {
        for (const auto& content : shortCutContents) content->ContentInit();
    }
};

}  // namespace vask
