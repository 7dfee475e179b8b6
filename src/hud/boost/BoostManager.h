#pragma once

#include "hud/boost/Booster.h"

namespace vask {

/// The six timed boosters. No item starts one and no rule of battle reads their rates.
class BoostManager : public Component {
public:
    Ref<Booster_Exp> exp;
    Ref<Booster_Hp> hp;
    Ref<Booster_Gold> gold;
    Ref<Booster_Pet> pet;
    Ref<Booster_CoolTime> coolTime;
    Ref<Booster_All> all;

    FIELDS(exp, hp, gold, pet, coolTime, all)
};

}  // namespace vask
