#pragma once

#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/quest/QuestSet.h"
#include "shell/panel/Panel.h"

namespace vask {

/// A quest giver's notice: the monster to hunt, the reward, and the button that accepts the quest or ends it.
class QuestPanel : public Panel {
public:
    Ref<Image> enemyImage;
    Ref<Image> getImage;
    Ref<Label> questText;
    Ref<Label> progressText;
    Ref<Label> getNameText;
    Ref<SceneObject> rewardButton;
    Ref<SceneObject> acceptButton;

    FIELDS(enemyImage, getImage, questText, progressText, getNameText, rewardButton, acceptButton)
    OPERATIONS(AcceptButton, RewardButton, SelfClose)

    /// Stays closed if no species belongs to the quest's rank.
    void PanelInit(const QuestSet& set);
    void SelfClose() override;

    void AcceptButton();
    void RewardButton();

private:
    using Panel::PanelInit;

    void ShowProgress();
    void CloseAndAnnounce(std::string_view key);

    std::optional<QuestSet> questSet;
};

}  // namespace vask
