/*
 * Counts time in OnUpdate and, once the hero is near enough, starts either the first wave or a
 * refill. Both go through SpawnWave, whose routine calls CreateEnemy over several frames and then
 * sets isFirstCreated. Enemies stay in enemyList until DeleteEnemy takes them out, and the size of
 * a refill depends on that count. BossEnemyCreater overrides the steps but keeps this timer and
 * routine.
 */
#include "field/enemy/EnemyCreater.h"

#include "base/math/Random.h"
#include "engine/content/Template.h"
#include "engine/scene/Clock.h"
#include "field/enemy/Enemy.h"
#include "field/hero/Hero.h"
#include "model/ResourcesMaster.h"
#include "model/combat/Spawning.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr float kShortestWait = 1;
constexpr float kWakingDistance = 50;  ///< From the hero, beyond the area's own reach.
constexpr float kPeriodSpread = 0.1f;  ///< Keeps the areas of a map from refilling together.
constexpr int kEnemiesPerFrame = 10;

}  // namespace

void EnemyCreater::OnCreate() {
    if (enemyNumberList.empty()) enemyNumberList = {0};
    reCreateTime *= GameRandom::Get().Range(1 - kPeriodSpread, 1 + kPeriodSpread);
    if (!sampleHani) return;
    sampleHani->Hide();
    createHani = sampleHani->scale.x / 2;
}

void EnemyCreater::OnUpdate() {
    if (IsFrozen() || isTrapCreater) return;
    timer += DeltaTime();
    if (timer < kShortestWait || !Hero::Instance) return;
    // A square with a side of 20 has a createHani of 10, so it wakes within 60 units.
    if (Distance(Hero::Instance->object().position(), object().position()) > createHani + kWakingDistance) return;
    if (isFirstCreated) {
        TryRespawnWave();
    } else {
        TrySpawnInitialWave();
    }
}

void EnemyCreater::SetEnemyLevelAndEnemyNum(int64_t level, int enemyNum) {
    enemyLevel = level;
    enemyNumberList = {enemyNum};
}

void EnemyCreater::TrySpawnInitialWave() {
    // isFirstCreated stays false until the wave is out, so this restart keeps the next update from
    // starting the first wave again.
    timer = 0;
    SpawnWave(CalculateSpawnCount());
}

void EnemyCreater::TryRespawnWave() {
    if (finiteMode || timer < reCreateTime) return;
    AddInterval();
    // With a reCreateTime of 10 and an addInterval of 0.1 the timer starts between -1 and 0, so
    // the next refill is 10 to 11 seconds away.
    timer = GameRandom::Get().Range(-reCreateTime * addInterval, 0.0f);
    SpawnWave(CalculateSpawnCount() - AliveCount());
}

int EnemyCreater::CalculateSpawnCount() const {
    return RollWaveSize(maxAmount, GameRandom::Get());
}

void EnemyCreater::AddInterval() {
    if (!hasObtained(Material::SteadySpawns)) addInterval = GrownRefillDelay(addInterval);
}

void EnemyCreater::SpawnWave(int count) {
    StartRoutine(SpawnOverFrames(count));
}

// A count of zero or less creates nothing but still marks the wave as done and raises
// waveCompleted.
Routine EnemyCreater::SpawnOverFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Pauses before enemies 0, 10, 20 and so on.
        if (i % kEnemiesPerFrame == 0) co_await NextFrame();
        CreateEnemy();
    }
    co_await NextFrame();
    isFirstCreated = true;
    waveCompleted.Emit();
}

void EnemyCreater::CreateEnemy() {
    bool isRare = false;
    const int species = DecideEnemyNumber(isRare);
    if (!CheckSpecies(species)) return;
    const Ref<Enemy> enemy = PlaceEnemy();
    if (!enemy) return;
    enemy->EnemyInit(this, species, enemyLevel, isRare);
    enemyList.push_back(enemy);
    OnEnemyCreated.Emit(*enemy);
}

int EnemyCreater::DecideEnemyNumber(bool& isRare) {
    Random& random = GameRandom::Get();
    // A rareRate of 1.8 becomes a chance of 0.018.
    isRare = rareEnemyNumber >= 0 && random.Chance(rareRate / 100);
    return isRare ? rareEnemyNumber : random.Pick(enemyNumberList);
}

bool EnemyCreater::CheckSpecies(int species) const {
    if (ResourcesMaster::Get().enemyTable.Find(species)) return true;
    LogError("{}: there is no species {}", object().Path(), species);
    return false;
}

Ref<Enemy> EnemyCreater::PlaceEnemy() {
    Random& random = GameRandom::Get();
    const Vec2 offset{random.Range(-createHani, createHani), random.Range(-createHani, createHani)};
    return Instantiate(Template<Enemy>{{"templates/field/Enemy"}}, object(), object().position() + offset);
}

void EnemyCreater::DeleteEnemy(Enemy& ene) {
    // Leaves the list first, so that listeners to the signal count only the remaining enemies.
    std::erase_if(enemyList, [&](const Ref<Enemy>& listed) { return listed.get() == &ene; });
    OnEnemyDeleted.Emit(ene);
}

}  // namespace vask
