#pragma once

#include <vector>

#include "menus/crystal/KakinSozaiContent.h"
#include "shell/panel/Panel.h"

namespace vask {

/// Sells materials for crystals, in fixed lots.
class KakinSozaiPanel : public Panel {
public:
    std::vector<Ref<KakinSozaiContent>> kakinSozaiContentList;
    bool isKakunin = false;        ///< Asks before it opens.
    Ref<SceneObject> soldOutNote;  ///< Shown in place of an empty list.

    FIELDS(kakinSozaiContentList, isKakunin, soldOutNote)

    void PanelInit() override;
    void CallBack(int num);
    void UpdateContents();

private:
    void OpenShop();
};

}  // namespace vask
