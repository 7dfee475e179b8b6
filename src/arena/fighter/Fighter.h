#pragma once

#include <cstdint>

#include "base/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldBar.h"
#include "engine/text/WorldLabel.h"
#include "field/TakeDamage.h"
#include "field/fighter/ActionTimer.h"
#include "field/fighter/Walker.h"
#include "model/Sounds.h"
#include "model/combat/BattleStatus.h"

namespace vask {

struct EnemyCharacter;

/// A monster that fights for a team, in the arena or in a pet battle: how it looks, closes in, strikes and is hit.
/// Whom it fights, and when, is for the derived class to say. Its objects are in `templates/arena/Fighter`.
class Fighter : public TakeDamage {
public:
    Ref<SpriteRenderer> body;
    Ref<SceneObject> damagePos;  ///< Where hits show.
    Ref<SceneObject> nameCanvas;
    Ref<SceneObject> statusCanvas;
    Ref<WorldLabel> nameText;
    Ref<SpriteRenderer> attributeIcon;
    Ref<WorldBar> hpSlider;
    Ref<WorldBar> actionBar;

    FIELDS(body, damagePos, nameCanvas, statusCanvas, nameText, attributeIcon, hpSlider, actionBar)

    int teamId = 0;
    int saveNumber = 0;  ///< The species.
    const EnemyCharacter* enemyCharacter = nullptr;

    Vec2 position() const { return walker_.position(); }
    /// The size of its picture at rest, in units.
    Vec2 BodySize() const;
    /// In units a second: half its pace in the field. Even a rooted species walks here.
    float WalkingSpeed() const;
    virtual bool IsDead() const = 0;

    /// The nearest living fighter of another team in a list of `Ref`s; the first wins a tie.
    template <class List>
    Fighter* NearestFoe(const List& fighters) const {
        Fighter* nearest = nullptr;
        for (const auto& other : fighters) {
            if (!other || other->IsDead() || other->teamId == teamId) continue;
            if (!nearest ||
                SquaredDistance(position(), other->position()) < SquaredDistance(position(), nearest->position())) {
                nearest = other.get();
            }
        }
        return nearest;
    }

    /// One frame of the fight: it walks up to the foe, winds up there, and strikes or shoots.
    void Engage(Fighter& foe, const BattleStatus& own, float speed, float stopDist);

    /// Rolls one attack against `own`, shows it and takes the HP. The caller sees to a death.
    void SufferAttack(BattleStatus& own, const BattleStatus& attacker, BattleSound sound);

    void ShowHp(const BattleStatus& own);
    void DisableCanvas();

protected:
    /// Takes on the species' picture and name where the object now stands. Name, gauge and the patch of ground
    /// beneath it are in the team's colour.
    void Dress(int species, int64_t level, int attribute, Color teamColor);

private:
    Routine Animate();

    Walker walker_;
    ActionTimer atkTimer_;
};

}  // namespace vask
