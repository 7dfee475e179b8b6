/*
 * Measures the game in a crowded fight whose load is kept steady. Building a Crowd starts the
 * game, fills the field and lets it run for a while; each Step then tops up shots, texts and the
 * hero's health before the game advances. One benchmark has a fixed budget, one takes its budget
 * from a smaller crowd, and one from the same drawings made by bare SDL. The game is reached
 * through global instances such as Hero::Instance, so one Crowd must be gone before the next is
 * built.
 */
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "app/Application.h"
#include "base/math/Random.h"
#include "bench/BareBlits.h"
#include "bench/Budget.h"
#include "engine/render/Display.h"
#include "engine/render/device/DrawLog.h"
#include "engine/scene/Stage.h"
#include "field/FieldResources.h"
#include "field/effects/EffectCanvas.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyCreater.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/pet/Pet.h"
#include "field/pet/PetParent.h"
#include "field/pet/PetStatusManager.h"
#include "field/shots/Bullet.h"
#include "model/save/Current.h"
#include "playtest/Driver.h"
#include "playtest/Login.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr int kEnemies = 300;
constexpr int kPets = 5;
constexpr int kFirstPet = 3;  ///< The five species from here on include one that shoots.
constexpr size_t kShots = 200;
constexpr int kTextsPerFrame = 2;  ///< Each lasts some fifty frames, so all hundred are always in use.
constexpr float kCrowdReach = 20;
constexpr int kSettlingFrames = 420;
constexpr int kMeasuredFrames = 600;

/// The real game, in the thick of a fight in which nobody falls.
class Crowd {
public:
    explicit Crowd(int enemies) {
        EnterVillage();
        Gather(enemies);
        for (int i = 0; i < kSettlingFrames; ++i) Step();
    }
    ~Crowd() {
        // The game ends before its folder is removed. Left to the member's own destructor it would
        // outlive the folder, and could still write there.
        application_.reset();
        std::filesystem::remove_all(folder_);
    }

    void Step() {
        // The load is restored before the game advances, so that each measured frame starts with
        // its full number of shots.
        KeepShotsFlying();
        for (int i = 0; i < kTextsPerFrame; ++i) EffectCanvas::Instance->ShowDamageText(Anywhere(), 1234, 1);
        Hero::Instance->heroStatusManager->bs.SetMaxHP();
        application_->Step();
    }

    /// A field that has thinned out or stopped would give a flattering figure.
    bool IsWhole(int enemies) const {
        return area_->AliveCount() == enemies && Hero::Instance->summonPetList.size() == kPets &&
               !Hero::Instance->isDead && !IsFrozen();
    }

private:
    static void Toughen(BattleStatus& status) {
        status.maxHP = 1'000'000'000'000;
        status.SetMaxHP();
    }

    static Vec2 Anywhere() {
        // The random point lies in a circle of radius 1, so the result is at most 20 from the
        // hero, wherever he stands.
        return Hero::Instance->object().position() + GameRandom::Get().InsideUnitCircle() * kCrowdReach;
    }

    void EnterVillage() {
        application_.emplace(*Configure({.saveFolder = folder_, .language = "en"}));
        if (!application_->Start()) Panic("the game did not start");
        CurrentSlot().isLogin = true;
        CurrentSlot().isPrologueFinished = true;
        CurrentHero().attributeNum = 0;
        Driver driver(*application_);
        if (const Status entered = EnterSlot(driver, 0); !entered) Panic(entered.error().message);
    }

    void Gather(int enemies) {
        // Needs the hero, who is there once EnterVillage has entered the slot.
        Toughen(Hero::Instance->heroStatusManager->bs);
        for (int i = 0; i < kPets; ++i) {
            const Ref<Pet> pet = PetParent::CreatePet();
            pet->PetInit(kFirstPet + i);
            Toughen(pet->statusManger->bs);
        }
        area_ = Stage::Get().scene().AddChild("crowd").Add<EnemyCreater>();
        area_->object().SetPosition(Hero::Instance->object().position());
        area_->isTrapCreater = true;
        area_->createHani = kCrowdReach;
        area_->enemyNumberList = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        // Connected before the wave is spawned, or its enemies would be created without the added
        // health.
        EnemyCreater::OnEnemyCreated.Connect(area_.get(), [](Enemy& enemy) { Toughen(enemy.statusManger->bs); });
        area_->SpawnWave(enemies);
    }

    void KeepShotsFlying() {
        // A reference may have gone empty or its shot may have stopped; either way its place is
        // free for a new one.
        std::erase_if(shots_, [](const Ref<Bullet>& shot) { return !shot || !shot->isRunning(); });
        // The test for living enemies also ends the loop when there is nobody to take a shooter's
        // status from.
        while (shots_.size() < kShots && area_->AliveCount() > 0) {
            // A copy, so that the bullet size set on the next line does not change the enemy
            // itself. Shots of the pets' kind borrow an enemy's status too.
            BattleStatus shooter = area_->enemyList.front()->statusManger->bs;
            shooter.myBulletSize = 1;
            // Flipping before each shot makes the sides alternate: the first 200 shots are 100 of
            // each kind.
            isEnemysTurn_ = !isEnemysTurn_;
            Bullet* shot = FieldResources::GetBullet(isEnemysTurn_ ? 0 : FieldResources::kPetBullet);
            shot->Init(isEnemysTurn_, shooter, Anywhere(), Anywhere());
            shots_.emplace_back(shot);
        }
    }

    // The process number keeps benchmarks that run at the same time out of each other's saves.
    // Crowds within one process share the folder, which each removes as it ends.
    const std::string folder_ = std::filesystem::temp_directory_path() / fmt::format("vaskholm-crowd-{}", getpid());
    std::optional<Application> application_;
    Ref<EnemyCreater> area_;
    std::vector<Ref<Bullet>> shots_;
    bool isEnemysTurn_ = false;
};

void Measure(benchmark::State& state, int enemies) {
    Crowd crowd(enemies);
    for (auto _ : state) crowd.Step();
    if (!crowd.IsWhole(enemies)) LogError("the crowd of {} did not last", enemies);
}

/// By the same clock as the benchmark that it is a budget for.
double MillisecondsPerStep(int enemies) {
    Crowd crowd(enemies);
    // Read after the crowd is built, so that starting and settling are left out of the mean, as
    // they are in Measure, where they come before the timed loop.
    const double start = ThreadSeconds();
    for (int i = 0; i < kMeasuredFrames; ++i) crowd.Step();
    return 1000.0 * (ThreadSeconds() - start) / kMeasuredFrames;
}

void StepCrowd(benchmark::State& state) {
    SetBudget(state, 0.5);
    Measure(state, kEnemies);
}
BENCHMARK(StepCrowd)->Iterations(kMeasuredFrames);

void StepTenfoldCrowd(benchmark::State& state) {
    // Ten times the enemies may cost twelve times as much, which leaves a fifth for growth beyond
    // the linear. If a step with 300 enemies takes 0.4 ms, the budget for 3000 is 4.8 ms. The
    // smaller crowd is destroyed before Measure builds the larger.
    SetBudget(state, 12 * MillisecondsPerStep(kEnemies));
    Measure(state, 10 * kEnemies);
}
BENCHMARK(StepTenfoldCrowd)->Iterations(kMeasuredFrames);

template <class Work>
double SecondsOf(Work work) {
    // This clock counts the processor time of the whole process, so drawing work done on other
    // threads is included, unlike with ThreadSeconds.
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// Each frame is drawn by the game and then by bare SDL, so that both meet the same load on the machine.
void DrawCrowd(benchmark::State& state) {
    Crowd crowd(kEnemies);
    DrawLog log;
    double game = 0;
    double bare = 0;
    for (auto _ : state) {
        crowd.Step();
        // Emptied before the frame is drawn, or the replay would repeat earlier frames as well and
        // raise the budget.
        log.entries.clear();
        // The game's drawings reach the pixels, and the log, as the frame is presented.
        game += SecondsOf([] {
            Engine::Get().Draw();
            Display::Get().Present();
        });
        bare += SecondsOf([&] { RepeatWithBareSdl(log); });
    }
    if (!crowd.IsWhole(kEnemies)) LogError("the crowd did not last");
    SetMeasured(state, game / kMeasuredFrames);
    // Both sums are in seconds, but a budget is given in milliseconds: 1.2 s of bare drawing over
    // 600 frames is 2 ms each, so the game may take 2.6 ms.
    SetBudget(state, 1.3 * 1000 * bare / kMeasuredFrames);
}
// The iterations must equal kMeasuredFrames, by which both sums are divided.
BENCHMARK(DrawCrowd)->Iterations(kMeasuredFrames);

}  // namespace
}  // namespace vask
