/*
 * Answers from the slot's two rebirth counts and a given level whether a rebirth may happen, and
 * records one that has. The state functions only read, and the record functions do not consult
 * them, so a caller asks for the state first.
 */
#include "model/hero/Rebirth.h"

#include <algorithm>

#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

RebirthState RebirthStateAt(int level) {
    // Asked first because a super rebirth sets `tenseiCount` back to 0, and the check below would
    // then find ordinary rebirths left.
    if (CurrentHero().superTenseiCount > 0) return RebirthState::Surpassed;
    if (CurrentHero().tenseiCount >= ResourcesMaster::GetTenseiMaxAmount()) return RebirthState::Exhausted;
    return level >= ResourcesMaster::GetMaxHeroLevel() ? RebirthState::Ready : RebirthState::LevelTooLow;
}

RebirthState SuperRebirthStateAt(int level) {
    if (CurrentHero().superTenseiCount >= ResourcesMaster::GetSuperTenseiMaxAmount()) return RebirthState::Exhausted;
    return level >= kSuperRebirthLevel ? RebirthState::Ready : RebirthState::LevelTooLow;
}

void RecordRebirth() {
    HeroSaveData& hero = CurrentHero();
    hero.tenseiCount = std::min(hero.tenseiCount + 1, ResourcesMaster::GetTenseiMaxAmount());
    hero.statusPointList.fill(0);
}

void RecordSuperRebirth() {
    HeroSaveData& hero = CurrentHero();
    hero.tenseiCount = 0;
    hero.superTenseiCount = std::min(hero.superTenseiCount + 1, ResourcesMaster::GetSuperTenseiMaxAmount());
    hero.statusPointList.fill(0);
}

}  // namespace vask
