#pragma once

#include <vector>
#include "menus/book/SeedContent.h"
#include "shell/panel/Panel.h"
#include "shell/widgets/BairituButton.h"

namespace vask {

struct EnemySaveData;

/// Raises a pet's stats with seeds, and gives the seeds back for a crystal.
class SeedPanel final : public Panel {
public:
    std::vector<Ref<SeedContent>> seedContents;
    Ref<BairituButton> bairituButton;
    Ref<SceneObject> resetButton;
    Ref<Image> characterImage;
    Ref<Label> limitText;

    FIELDS(seedContents, bairituButton, resetButton, characterImage, limitText)
    OPERATIONS(ResetPowder, ContentsUpdate, SelfClose)

    void PanelInit(int species);
    void SelfClose() override;

    bool IsUsed() const;
    void ResetPowder();
    void ResetButtonCheck();
    void ContentsUpdate();

    EnemySaveData& pet() const;

private:
    using Panel::PanelInit;

    int petNum = 0;
};

}  // namespace vask
