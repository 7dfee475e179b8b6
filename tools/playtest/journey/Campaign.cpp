/*
 * Plays the game through the driver until the hero has won one rank and is back home. WinRank
 * takes turn after turn; each lets the game step, looks at the field and makes one move, so no
 * plan has to survive a change of scene. What must last from turn to turn, such as caution after a
 * fall and the times before which something is not tried again, is kept in the campaign. The order
 * of the checks in Act decides what matters most, from death and open menus down to exploring.
 */
#include "playtest/journey/Campaign.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "engine/ui/UiProbe.h"
#include "field/drops/PickUp.h"
#include "field/enemy/BossEnemyCreater.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyCreater.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "model/hero/StatPoints.h"
#include "model/save/Current.h"
#include "model/table/EnemyCharacter.h"
#include "playtest/Driver.h"
#include "playtest/journey/Errands.h"
#include "playtest/journey/Fight.h"
#include "playtest/journey/Journey.h"
#include "playtest/journey/Lessons.h"
#include "playtest/journey/Menus.h"
#include "playtest/journey/Outfit.h"
#include "playtest/journey/Pace.h"
#include "playtest/journey/Travel.h"
#include "playtest/journey/Village.h"
#include "playtest/walk/Walker.h"
#include "shell/Shell.h"
#include "world/chests/TreasureBox.h"
#include "world/exits/MapExit.h"
#include "world/npc/NPC.h"

namespace vask {
namespace {

constexpr double kMostSeconds = 3 * 3600;
constexpr int kMostStumbles = 20;
constexpr float kStumbleSeconds = 0.5f;
constexpr int kLevelCap = 100;
constexpr int kLevelsBelowBoss = 2;
constexpr double kTrainingSeconds = 240;
constexpr double kSecondsBetweenTrips = 300;
constexpr double kSecondsBetweenChestSearches = 20;
constexpr float kBesideTheFallen = 4;
constexpr int kMostTalkTries = 3;

double Now() {
    return Clock::Get().realTime();
}

/// A player on the way to one rank, who looks at the field afresh before every move.
class Campaign {
public:
    Campaign(Driver& driver, int rank, Player player, Lessons& lessons)
        : driver_(driver), hunter_(driver), rank_(rank), player_(player), lessons_(lessons) {}

    // A won rank is not enough: the hero must also be home with no visit to the stargazer due.
    bool isOver() const { return hasWon() && ActiveSceneName() == "Home" && !CurrentHero().isNextCosmo; }
    int deaths() const { return deaths_; }
    int retreats() const { return retreats_; }
    double bossSeconds() const { return bossSeconds_; }

    /// A monster may stand in the way or out of reach for a while. A logged error is never forgiven.
    Status TakeTurn() {
        Status status = driver_.Step();
        if (status) status = Act();
        // Counts failures in a row; one good turn clears it. The 21st in a row ends the campaign,
        // while earlier ones are answered with a short wait or sidestep, whose own status is
        // returned.
        stumbles_ = status ? 0 : stumbles_ + 1;
        if (status || stumbles_ > kMostStumbles || Driver::IsLoggedError(status)) return status;
        // A step to one side, a different one each time, frees a hero who is wedged in a corner.
        const auto angle = static_cast<float>(stumbles_);
        // The first stumble only waits. From the second on, the count serves as an angle in
        // radians: 2 pushes the stick towards (-0.42, 0.91).
        if (stumbles_ > 1 && !IsFrozen()) return driver_.Stick({std::cos(angle), std::sin(angle)}, kStumbleSeconds);
        return driver_.Wait(kStumbleSeconds);
    }

private:
    static int level() { return Hero::Instance->level; }
    bool hasWon() const { return CurrentHero().storyRank >= rank_; }
    // One level above the hero when he is not cautious: at level 20 this is 21, and with a caution
    // of 2 it is 19.
    int64_t safeLevel() const { return level() + 1 - caution_; }

    Status Act() {
        // Stands before the early returns, so that every turn notes whether the hero is at full
        // health.
        WatchHealth();
        if (Hero::Instance->isDead) return RiseAtHome();
        if (IsFrozen()) return CloseMenus(driver_);
        if (player_ == Player::Newcomer && !isNewcomerTold()) return HearEverybody();
        // Stores the new level and compares the old one with it. Each change takes back one level
        // of caution, even if several levels were gained at once. The first turn counts as a
        // change too, since lastLevel_ starts at 0, but caution cannot drop below 0.
        if (std::exchange(lastLevel_, level()) != level()) {
            caution_ = std::max(caution_ - 1, 0);
            hunter_.Forget();
        }
        if (ActiveSceneName() == "Cosmo") return HearStargazer();
        if (ActiveSceneName() == "Home") return SetOut();
        // Reached only away from the village and the Cosmo, so the next homecoming brings a new
        // round.
        hasDoneRound_ = false;

        Enemy* opponent = hunter_.FindOpponent();
        if (IsBadlyHurt()) return Heal();
        // A hero who is passing through fights only after a stumble, when a monster may be what
        // stops him.
        const bool isPassing = isHomeward_ || hasWon() || RegionOf(ActiveSceneName()) != rank_;
        if (opponent && (!isPassing || stumbles_ > 0)) return Fight(*opponent);
        if (isHomeward_ || hasWon() || RegionOf(ActiveSceneName()) == 0) return HeadHome(driver_);
        // An errand may leave the game frozen. The turn then ends here, and the next one closes
        // the menus before the hero moves.
        if (Status done = DoErrands(); !done || IsFrozen()) return done;
        return isPassing ? TakeRoad() : Explore();
    }

    /// A newcomer hears out everybody on each map, once a rank, before he does anything else there.
    bool isNewcomerTold() {
        // Compared with the state after catching up, so that the message is printed on the one
        // turn that brings the lesson. Asking this question therefore also feeds the lessons.
        const bool knew = lessons_.knowsStatusScreen();
        lessons_.CatchUp(Transcript(), HasUseForStatusScreen());
        if (!knew && lessons_.knowsStatusScreen()) {
            fmt::print("told of the status screen at {:.1f} minutes, level {}\n", Now() / 60, level());
        }
        return std::ranges::none_of(Stage::Get().scene().GetAllBelow<NPC>(),
                                    [this](const NPC* person) { return isWorthTalkingTo(*person); });
    }

    static bool HasUseForStatusScreen() {
        if (FreeStatPoints(level()) > 0) return true;
        // Any kind of equipment for which the bag holds something better than what is worn gives a
        // reason to open the screen.
        for (int kind = 0; kind < SoubiPreset::kSoubiKinds; ++kind) {
            if (BestOwnedPiece(kind) != CurrentHero().GetCurrentSoubi(kind)) return true;
        }
        return false;
    }

    bool isWorthTalkingTo(const NPC& person) const {
        const auto tries = talkedTo_.find(TalkKey(person));
        return person.object().isShown() && (tries == talkedTo_.end() || tries->second < kMostTalkTries);
    }

    Status HearEverybody() {
        for (const NPC* person : Stage::Get().scene().GetAllBelow<NPC>()) {
            if (!isWorthTalkingTo(*person)) continue;
            int& tries = talkedTo_[TalkKey(*person)];
            Status heard = TalkTo(driver_, person->object().name);
            // A monster in the way, or somebody with nothing to say: he tries again a few times, then gives up.
            tries = heard ? kMostTalkTries : tries + 1;
            if (!heard && Driver::IsLoggedError(heard)) return heard;
            // Ends the turn after one person. The game has run on during the talk, so the
            // remaining pointers of this loop may no longer hold; the next turn collects the
            // people afresh.
            return CloseMenus(driver_);
        }
        return {};
    }

    static std::string TalkKey(const NPC& person) { return ActiveSceneName() + "/" + person.object().name; }

    Status DoErrands() {
        if (player_ == Player::Seasoned) return RunErrands(driver_, kSeasonedBuild);
        // Until the newcomer has been told of the status screen, he runs no errands beyond calling
        // his pets.
        return lessons_.knowsStatusScreen() ? RunErrands(driver_, lessons_.build()) : SummonPets(driver_);
    }

    /// How long the hero lasted from full health is the warning that a fall gave.
    void WatchHealth() {
        const BattleStatus& hero = Hero::Instance->heroStatusManager->bs;
        // The zero check starts the clock on the first turn, even for a hero who begins hurt.
        // Otherwise the report of a fall would count from time 0.
        if (hero.hp() >= hero.maxHP || lastFullHealth_ == 0) lastFullHealth_ = Now();
    }

    void ReportFall() const {
        std::string near;
        for (const Enemy* enemy : Stage::Get().scene().GetAllBelow<Enemy>()) {
            if (!enemy->object().isShown() || Distance(enemy->object().position(), HeroPosition()) > kBesideTheFallen)
                continue;
            near += fmt::format(" {} Lv.{}", enemy->enemyCharacter->Name_en,
                                enemy->parentCreater ? enemy->parentCreater->enemyLevel : 0);
        }
        fmt::print("fell in \"{}\" at {:.1f} minutes: level {}, {} HP, {:.0f} s after full health, beside{}\n",
                   ActiveSceneName(), Now() / 60, level(), Hero::Instance->heroStatusManager->bs.maxHP,
                   Now() - lastFullHealth_, near.empty() ? " nothing" : near);
    }

    Status RiseAtHome() {
        // Until the button can be pressed, the turn goes to reading on.
        if (!FindPressable("goHome")) return ReadToTheEnd(driver_);
        // Has to come before the tap, because it reads the scene, the hero's position and the
        // monsters around him.
        ReportFall();
        ++deaths_;
        // A fall costs two levels of caution, up to four: 1 becomes 3, and 3 becomes 4. The line
        // after it puts off the next boss challenge by kTrainingSeconds.
        caution_ = std::min(caution_ + 2, 4);
        nextChallenge_ = Now() + kTrainingSeconds;
        const Status tapped = driver_.Tap("goHome");
        return tapped ? driver_.WaitForScene("Home") : tapped;
    }

    Status HearStargazer() {
        // As long as the flag is set he goes to talk; once it is cleared he walks to the way home.
        return CurrentHero().isNextCosmo ? TalkTo(driver_, "stargazer") : WalkTo(driver_, "toHome");
    }

    Status SetOut() {
        isHomeward_ = false;
        nextTrip_ = Now() + kSecondsBetweenTrips;
        // With the rank won, only a visit to the stargazer that is still due keeps the campaign
        // going, so the turn passes without a move.
        if (hasWon()) return {};
        if (const TreasureBox* gift = FindChest(level()))
            return hunter_.Advance(gift->object().position(), kChestReach);
        if (!hasDoneRound_) {
            const Status done = DoVillageRound(driver_, player_);
            // A round that fails stays undone and is tried again on the next turn.
            hasDoneRound_ = static_cast<bool>(done);
            return done;
        }
        return IsPortalOpen() ? TakePortal(driver_) : TakeRoad();
    }

    Status TakeRoad() {
        if (IsBadlyHurt() && CountInBag(UseItemName::HeelHP) > 0) return Heal();  // Running stops for a tonic.
        const DirectedExit* exit = FindExitOnward(rank_);
        return exit ? RunTo(driver_, exit->object().position()) : Fail("the road goes no further");
    }

    Status Heal() {
        if (CountInBag(UseItemName::HeelHP) > 0) return UseFromBag(driver_, UseItemName::HeelHP);
        return VisitSpring(driver_);
    }

    Status Fight(Enemy& opponent) {
        // The opponent may be gone after the blows, so the lines below ask this Ref and leave the
        // reference alone. For an ordinary monster it is empty, which skips all the boss accounts.
        const Ref<Enemy> boss = opponent.isBoss ? Ref<Enemy>(opponent) : Ref<Enemy>();
        const double start = Now();
        const Status fought = hunter_.TradeBlows(opponent);
        isBossMet_ |= static_cast<bool>(boss);
        if (boss) bossSeconds_ += Now() - start;
        // Giving up counts as a retreat, sends the hero home and bars a new challenge for
        // kTrainingSeconds.
        if (boss && hunter_.hasGivenUpOn(*boss)) {
            ++retreats_;
            isHomeward_ = true;
            nextChallenge_ = Now() + kTrainingSeconds;
        }
        return fought;
    }

    Status Explore() {
        // Takes effect on the next turn, when Act sees the flag and heads home. It cannot undo a
        // retreat, because Act does not come here while the flag is set.
        isHomeward_ = Now() > nextTrip_ && CountInBag(UseItemName::Home) > 0 && IsShoppingDue();
        // The pause starts only after a search that finds nothing. While chests turn up, he goes
        // from one to the next without waiting.
        if (Now() > nextChestSearch_) {
            if (const TreasureBox* chest = FindChest(safeLevel()))
                return hunter_.Advance(chest->object().position(), kChestReach);
            nextChestSearch_ = Now() + kSecondsBetweenChestSearches;
        }
        if (const BossEnemyCreater* boss = FindBossArea(rank_)) {
            // A boss of level 30 is challenged from level 28. For one of level 110 the cap makes
            // it 100 in place of 108, so that a hero at the cap does not wait for levels beyond
            // it.
            const bool isReady = level() >= std::min<int64_t>(boss->enemyLevel - kLevelsBelowBoss, kLevelCap);
            if (isReady && Now() > nextChallenge_) {
                // Fallen pets send him to the spring first, but not once the boss has been met, so
                // the attempt is not broken off for them.
                return HasPetDown() && !isBossMet_ ? VisitSpring(driver_) : hunter_.Challenge(*boss);
            }
            isBossMet_ = false;
        } else if (HasOutgrownMap(safeLevel() - 1)) {
            // A way that is still shut opens to hunting.
            const DirectedExit* exit = FindExitOnward(rank_);
            const Vec2 place = exit ? exit->object().position() : Vec2();
            if (exit && FindHeroPath(place)) return hunter_.Advance(place, 0.5f);
        }
        // Hunting is what remains when he is not ready for the boss, has not outgrown the map or
        // finds no path to the exit.
        return hunter_.Hunt(safeLevel());
    }

    Driver& driver_;
    Hunter hunter_;
    int rank_;
    Player player_;
    Lessons& lessons_;
    std::map<std::string, int> talkedTo_;  ///< Tries, for each person of each map.
    double lastFullHealth_ = 0;
    int deaths_ = 0;
    int retreats_ = 0;
    int stumbles_ = 0;
    int lastLevel_ = 0;
    int caution_ = 0;  ///< Levels by which the hero keeps to easier ground after a fall.
    bool isBossMet_ = false;
    bool isHomeward_ = false;
    bool hasDoneRound_ = false;
    double bossSeconds_ = 0;
    // This and the next two are times on the clock of Now(). Zero lets each happen from the start.
    double nextChallenge_ = 0;
    double nextTrip_ = 0;
    double nextChestSearch_ = 0;
};

}  // namespace

Status WinRank(Driver& driver, int rank, Pace& pace, Player player, Lessons& lessons) {
    const double start = Now();
    // Caution, tries at talking and the counts start anew with each rank. What a newcomer has
    // learned lies in the caller's lessons and outlasts the campaign.
    Campaign campaign(driver, rank, player, lessons);
    while (!campaign.isOver()) {
        Status status = campaign.TakeTurn();
        pace.Observe();
        // Turns even a successful turn into a failure, so that a hero who keeps moving without
        // getting anywhere is stopped after three hours on this rank.
        if (status && Now() - start > kMostSeconds) status = Fail("rank {} takes too long", rank);
        if (status) continue;
        return Fail("{} (level {}, {} deaths, {:.0f} s, in \"{}\")", status.error().message, Hero::Instance->level,
                    campaign.deaths(), Now() - start, ActiveSceneName());
    }
    const BattleStatus& hero = Hero::Instance->heroStatusManager->bs;
    // The minutes here are the clock's own and include earlier ranks, unlike the seconds in the
    // failure message, which count from the start of this one.
    fmt::print(
        "rank {} after {:.0f} minutes: level {}, {} deaths, {} retreats, boss {:.0f} s, weapon +{}, ATK {}, HP {}, {} "
        "gold\n",
        rank, Now() / 60, Hero::Instance->level, campaign.deaths(), campaign.retreats(), campaign.bossSeconds(),
        CurrentSlot().soubiDataList[CurrentHero().GetCurrentSoubi(0)].plusAmount, hero.stat(StatusType::ATK),
        hero.maxHP, CurrentSlot().gold());
    return {};
}

}  // namespace vask
