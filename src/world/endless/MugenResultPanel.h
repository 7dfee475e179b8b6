#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Label.h"
#include "shell/panel/Panel.h"
#include "shell/widgets/ZukanDropItemContent.h"

namespace vask {

class MugenManager;

/// The times of a cleared endless floor, what its chest can hold, and the way on.
class MugenResultPanel : public Panel {
public:
    Ref<Label> stageText;
    Ref<Label> bestText;
    Ref<Label> currentText;
    std::vector<Ref<ZukanDropItemContent>> zukanDropItemContents;

    FIELDS(stageText, bestText, currentText, zukanDropItemContents)
    OPERATIONS(PanelInit, SelfClose, GotoNextStage)

    void PanelInit() override;
    void GotoNextStage();

    /// Whatever the case of its letters.
    static bool SceneExistsInBuild(std::string_view sceneName);

private:
    void ShowCandidate(int index);

    Ref<MugenManager> mugenManager;
};

}  // namespace vask
