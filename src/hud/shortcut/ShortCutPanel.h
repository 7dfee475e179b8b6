#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "hud/shortcut/ShortCutContent.h"

namespace vask {

/// The bar of items that are used with one tap.
class ShortCutPanel final : public Component {
public:
    std::vector<Ref<ShortCutContent>> shortCutContents;

    FIELDS(shortCutContents)

    /// To be called whenever the slots or the amounts held may have changed.
    void PanelInit() {
        object().SetActive(isShown_);
        for (const auto& content : shortCutContents) content->ContentInit();
    }

    /// The setting's switch, which holds while the slot is in play.
    void Show(bool isShown) {
        isShown_ = isShown;
        PanelInit();
    }

private:
    bool isShown_ = true;
};

}  // namespace vask
