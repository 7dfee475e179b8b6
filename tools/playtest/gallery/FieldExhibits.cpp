#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "field/enemy/BossEnemyCreater.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyCreater.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "hud/HeaderPanel.h"
#include "model/save/Current.h"
#include "playtest/gallery/Exhibit.h"

namespace vask {
namespace {

constexpr std::array<int, 5> kParty{0, 1, 2, 3, 4};  ///< Of the meadow's own species, as a beginner's pets are.
constexpr int kMeadowBoss = 10;
constexpr float kCrowdSpread = 4.5f;  ///< Half the side of the square that a wave comes out of.
constexpr float kBossRise = 11;       ///< Above the hero: on the screen's upper edge, under the header.
constexpr float kSpawnSeconds = 0.1f;
constexpr float kFightSeconds = 2.5f;
constexpr int64_t kSturdyHp = 1'000'000'000'000'000;

Vec2 HeroPosition() {
    return Hero::Instance->object().position();
}

/// On the meadow, with the whole party out.
Status CallOutTheParty(Driver& driver) {
    for (const int pet : kParty) CurrentSlot().enemySaveDataList[pet].getCount = 1;
    CurrentPreset().setPetList = kParty;
    CurrentHero().storyRank = std::max(CurrentHero().storyRank, 1);  // Past the meadow's first words.
    if (Status arrived = BySteps("goto Map01_1\n wait 1")(driver); !arrived) return arrived;
    Header().HeaderInit();
    return BySteps(
        "tap pet1/myButton\n tap pet2/myButton\n tap pet3/myButton\n tap pet4/myButton\n tap pet5/myButton\n"
        "wait 1.5")(driver);
}

/// A wave of the meadow's monsters around the hero, out of the first of its spawn areas.
void RaiseWave(int count) {
    const std::vector<EnemyCreater*> areas = Stage::Get().FindAll<EnemyCreater>();
    if (areas.empty()) return;
    EnemyCreater* area = areas.front();
    area->object().SetPosition(HeroPosition() + Vec2{0, 1});
    area->createHani = kCrowdSpread;
    area->SpawnWave(count);
}

void RaiseBoss() {
    SceneObject& place = Stage::Get().scene().AddChild("gallery boss");
    place.SetPosition(HeroPosition() + Vec2{0, kBossRise});
    BossEnemyCreater& boss = place.Add<BossEnemyCreater>();
    boss.bossEnemyNumber = kMeadowBoss;
    boss.isTrapCreater = true;  // Once is enough.
    boss.SpawnWave(1);
}

/// So that the fight is still on when the picture is taken, even for a hero at the caps, and no spoils fly about.
Status Toughen(Driver& driver) {
    if (Status spawned = driver.Wait(kSpawnSeconds); !spawned) return spawned;
    for (const Ref<Enemy>& enemy : Hero::Instance->heroStatusManager->GetMagicHaniEnemyList()) {
        if (!enemy) continue;
        enemy->statusManger->bs.maxHP = kSturdyHp;
        enemy->statusManger->bs.SetMaxHP();
        enemy->statusManger->UpdateHpUi();
    }
    return driver.Wait(kFightSeconds);
}

Status FightBesidePets(Driver& driver) {
    if (Status out = CallOutTheParty(driver); !out) return out;
    RaiseWave(4);
    return Toughen(driver);
}

Status FightACrowd(Driver& driver) {
    if (Status out = CallOutTheParty(driver); !out) return out;
    RaiseWave(10);
    RaiseBoss();
    return Toughen(driver);
}

}  // namespace

Exhibits FieldExhibits() {
    return {
        {.name = "field-pets", .open = FightBesidePets, .isField = true},
        {.name = "field-crowd", .open = FightACrowd, .isField = true},
    };
}

}  // namespace vask
