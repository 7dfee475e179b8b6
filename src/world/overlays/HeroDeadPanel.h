#pragma once

#include "base/Global.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

/// What a fallen hero may do: rise on the spot for an item or for crystals, or go home without the lost gold.
/// It is no `Panel`: the field goes on behind it, so that the hero may yet be healed.
class HeroDeadPanel : public Component {
public:
    /// The one offer of a revival that `Material::Revival` forces on each map has been made.
    static inline Global<bool> isUsed266{false};

    Ref<SceneObject> revivalSet;
    Ref<SceneObject> comeBackBox;  ///< Shown when a revival can be paid for and would bring gold back.
    Ref<Button> revialButton;
    Ref<Button> crystalRevialButton;
    Ref<Image> revialItemImage;
    Ref<Label> valueText;
    Ref<Label> comeBackText;
    Ref<Label> haveAmountText;
    Ref<Label> crystalAmountText;

    FIELDS(revivalSet, comeBackBox, revialButton, crystalRevialButton, revialItemImage, valueText, comeBackText,
           haveAmountText, crystalAmountText)
    OPERATIONS(Revival, CrystalRevival, DeathBackHome)

    void PanelInit();
    void Revival();
    void CrystalRevival();
    void DeathBackHome();

private:
    void OnUpdate() override;
    void ShowPrices();
    void Revive();
    void Close();
};

}  // namespace vask
