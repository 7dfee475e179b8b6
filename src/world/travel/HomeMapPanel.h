#pragma once

#include "engine/content/Template.h"
#include "engine/ui/ScrollView.h"
#include "shell/panel/Panel.h"

namespace vask {

class MapContent;

/// The list of the maps to which the hero's rank lets him travel at once.
class HomeMapPanel : public Panel {
public:
    Template<MapContent> mapContent;
    Ref<SceneObject> contentParent;
    Ref<ScrollView> scrollRect;

    FIELDS(mapContent, contentParent, scrollRect)

    void PanelInit() override;
    void SelfClose() override;
};

}  // namespace vask
