#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Box.h"
#include "engine/ui/Label.h"

namespace vask {

/// The banner that names a map on arrival. It drops in whenever it is shown, and fades by itself.
class MapNameAnimation : public Component {
public:
    Ref<Label> mapNameText;
    Ref<Box> banner;

    FIELDS(mapNameText, banner)

    void PanelInit(std::string_view mapName);
    void PanelEnable();
    void SelfClose();

private:
    Tween anim;
};

}  // namespace vask
