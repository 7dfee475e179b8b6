#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace vask {

class Animator;
class Enemy;
struct MagicData;

/// A spell as it plays on the field. The events of its animation sound, shake, strike and end it.
class Magic : public Component {
public:
    float shakeStrenth = 0;
    std::vector<AudioClip> effectSounds;

    FIELDS(shakeStrenth, effectSounds)
    OPERATIONS(MagicAtk, PlaySE, Shake, SetClose)

    /// Takes its reach from the record too.
    void ContentInit(const MagicData& md);

    /// Weakens and hurts every enemy in reach.
    void MagicAtk();
    void PlaySE(int clipNum);
    void Shake();
    void SetClose();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Strike(Enemy& enemy) const;

    float damageHani = 0;
    const MagicData* magicData = nullptr;  ///< A row of the magic table, which outlasts every map.
    Ref<Animator> anim;
};

}  // namespace vask
