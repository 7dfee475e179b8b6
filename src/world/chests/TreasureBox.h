#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "model/reward/TreasureSet.h"

namespace vask {

class SpriteRenderer;

/// A chest, which opens when the hero comes close. The reward and the record of the opening are written together, so
/// whenever the map is left the reward is either the hero's or still inside.
class TreasureBox : public Component {
public:
    bool isNoneLimited = false;  ///< It is not remembered, and comes back at every visit.
    int boxId = 0;               ///< Unique within its scene.
    TreasureType type = TreasureType::Sozai;
    int contentId = 0;
    int amount = 1;
    bool isRareEffect = false;
    Ref<SpriteRenderer> rareImage;
    Ref<SpriteRenderer> boxImage;
    std::vector<Sprite> openSprites;  ///< By kind.
    float triggerDistance = 1.3f;

    FIELDS(isNoneLimited, boxId, type, contentId, amount, isRareEffect, rareImage, boxImage, openSprites,
           triggerDistance)

    /// What stands for it in the slot's list of opened chests.
    std::string SaveKey() const;

    // For whoever fills it, at any time before it opens.
    void SetNakami(int newContentId, int newAmount);
    void ApplyExternalInit(const TreasureSet& set);
    void ChangeAmount(int newAmount);
    void ChangeRareEffect(bool isRare);

private:
    void OnCreate() override { ChangeAmount(amount); }
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { ReleaseField(); }

    bool WasOpened() const;
    void SettleContent();
    void Open();
    void Grant();
    void Finish();
    void ReleaseField();

    bool _hit = false;  ///< It has opened, now or on an earlier visit.
    bool isHoldingField_ = false;
    Tween _seq;
};

}  // namespace vask
