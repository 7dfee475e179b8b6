#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vask {

class Image;

/// The cover that hides a change of map and then fades from the new one.
class SceneChangePanel : public Component {
public:
    Ref<Image> panelImage;

    FIELDS(panelImage)

    void PlayFadeOut();

private:
    Tween fadeTween_;
};

}  // namespace vask
