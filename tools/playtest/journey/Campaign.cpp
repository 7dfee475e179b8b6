#include "playtest/journey/Campaign.h"

#include <algorithm>

#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "engine/ui/UiProbe.h"
#include "field/hero/Hero.h"
#include "model/save/Current.h"
#include "playtest/Driver.h"
#include "playtest/journey/Errands.h"
#include "playtest/journey/Fight.h"
#include "playtest/journey/Journey.h"
#include "playtest/journey/Travel.h"
#include "shell/Shell.h"
#include "world/chests/TreasureBox.h"

namespace vask {
namespace {

constexpr double kMostSeconds = 3600;
constexpr int kMostStumbles = 20;
constexpr int kCautionPerDeath = 1;

/// A player on the way to one rank, who looks at the field afresh before every move.
class Campaign {
public:
    Campaign(Driver& driver, int rank) : driver_(driver), rank_(rank), region_(fmt::format("Map{:02}_", rank)) {}

    bool isOver() const { return hasWon() && ActiveSceneName() == "Home"; }
    int deaths() const { return deaths_; }

    Status TakeTurn() {
        if (Status waited = driver_.Wait(0.1f); !waited) return waited;
        if (FindPressable("goHome")) {
            ++deaths_;
            return driver_.Tap("goHome");
        }
        if (IsFrozen() || Hero::Instance->isDead) return ReadToTheEnd(driver_);
        if (IsBadlyHurt()) return Forgive(VisitSpring(driver_));
        if (IsInMelee()) return TradeBlows(driver_);
        if (Status done = RunErrands(driver_); !done || IsFrozen()) return done;
        return Forgive(MoveOn());
    }

private:
    bool hasWon() const { return CurrentHero().storyRank >= rank_; }
    int64_t safeLevel() const { return Hero::Instance->level - kCautionPerDeath * deaths_; }

    Status MoveOn() {
        if (const TreasureBox* chest = FindChest(safeLevel())) return Advance(driver_, chest->object().position(), 1);
        const DirectedExit* exit = hasWon() ? FindExitHomeward() : FindExitOnward(region_);
        if (exit && (hasWon() || HasOutgrownMap(safeLevel()))) return TakeExit(driver_, *exit);
        const EnemyCreater* area = ChooseHuntingGround(safeLevel());
        return area ? Hunt(driver_, *area) : Fail("there is nothing to do in \"{}\"", ActiveSceneName());
    }

    /// A monster may stand in the way or out of reach for a while. A logged error is never forgiven.
    Status Forgive(Status walked) {
        stumbles_ = walked ? 0 : stumbles_ + 1;
        if (walked || stumbles_ > kMostStumbles || !walked.error().message.ends_with(InThisMap())) return walked;
        return driver_.Wait(1);
    }

    static std::string InThisMap() { return fmt::format(") in \"{}\"", ActiveSceneName()); }

    Driver& driver_;
    int rank_;
    std::string region_;
    int deaths_ = 0;
    int stumbles_ = 0;
};

}  // namespace

Status WinRank(Driver& driver, int rank) {
    const auto seconds = [start = Clock::Get().realTime()] { return Clock::Get().realTime() - start; };
    Campaign campaign(driver, rank);
    while (!campaign.isOver()) {
        Status status = campaign.TakeTurn();
        if (status && seconds() > kMostSeconds) status = Fail("rank {} takes too long", rank);
        if (status) continue;
        return Fail("{} (level {}, {} deaths, {:.0f} s, in \"{}\")", status.error().message, Hero::Instance->level,
                    campaign.deaths(), seconds(), ActiveSceneName());
    }
    fmt::print("rank {}: {:.1f} minutes, level {}, {} deaths, {} chests, {} casts\n", rank, seconds() / 60,
               Hero::Instance->level, campaign.deaths(), CurrentSlot().tresureList.size(),
               CurrentSlot().kiroku.totalMagicAtkCount);
    return {};
}

}  // namespace vask
