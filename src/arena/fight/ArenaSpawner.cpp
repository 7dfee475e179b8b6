/*
 * Runs an arena match from the first hush to the result panel. OnStart launches ReadyEffect, which
 * draws the entries from the lobby's cards, spawns the fighters with their AI off and then calls
 * BattleStart. From there OnUpdate looks for a last team or the end of the time, while dying
 * fighters take themselves off the live list through NotifyDeath. SetMatchEnd fixes the winner and
 * starts End, which opens the result. The flag matchEnded gates it all: it is true before and
 * after the fight.
 */
#include "arena/fight/ArenaSpawner.h"

#include <algorithm>

#include "arena/fight/ArenaEnemy.h"
#include "arena/fight/ArenaEnemyAI.h"
#include "arena/fight/ArenaResult.h"
#include "arena/lobby/ArenaLobby.h"
#include "base/math/Random.h"
#include "engine/scene/Clock.h"
#include "engine/ui/Label.h"
#include "field/hero/Hero.h"
#include "model/arena/ArenaMatch.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr float kHushSeconds = 2;
constexpr float kFanfareSeconds = 3.3f;
constexpr float kLineUpSeconds = 0.8f;
constexpr float kStartCallSeconds = 0.4f;
constexpr float kApplauseSeconds = 1.8f;
constexpr int kCastleEntry = 1;

}  // namespace

void ArenaSpawner::OnCreate() {
    countdownText->SetText("");
    timerText->object().Hide();
    if (!area) return;
    // The scale is a full width, so 12 gives a radius of 6. Without an area the default radius
    // stays.
    radius = area->scale.x / 2;
    area->Hide();
}

void ArenaSpawner::OnStart() {
    matchDuration = ArenaMatchSeconds(CurrentHero().storyRank);
    const int backed = Hub().arenaLobby->selectTeamNum;
    teamNameText->color = ArenaTeamColor(backed);
    teamNameText->SetText(StringTables::Get().Text("common", "応援チーム名", std::string(ArenaTeamName(backed))));
    StartRoutine(ReadyEffect());
}

Routine ArenaSpawner::ReadyEffect() {
    // Holds for the whole match, until End puts it back to 1.
    Clock::Get().timeScale = ArenaTimeScale();
    co_await Seconds(kHushSeconds);
    Play(LongSound::Challenge);
    co_await Seconds(kFanfareSeconds);

    TryBuildEntriesFromLobby();
    SpawnInitial();
    // The fighters stand still during the line-up and the start call. This has to follow
    // SpawnInitial, since it reaches just those already in the live list.
    EnableAllAI(false);
    co_await Seconds(kLineUpSeconds);

    countdownText->SetText("START!");
    countdownText->object().Show();
    co_await Seconds(kStartCallSeconds);
    countdownText->object().Hide();
    BattleStart();
}

void ArenaSpawner::TryBuildEntriesFromLobby() {
    std::vector<Entry> drawn;
    for (const Ref<ArenaTeamContent>& card : Hub().arenaLobby->arenaTeamContents) {
        for (const Entry& member : card->arenaTeam.members) {
            // Limits entries, not fighters: one entry may stand for several monsters.
            // SpawnBySaveNumber applies the same limit to heads.
            if (std::ssize(drawn) < maxAmount) drawn.push_back(member);
        }
    }
    // An empty lobby leaves the entries as they were.
    if (!drawn.empty()) entries = std::move(drawn);
}

void ArenaSpawner::SpawnInitial() {
    for (const Entry& entry : entries) {
        for (int made = 0; made < entry.amount; ++made) {
            SpawnBySaveNumber(entry.saveNumber, entry.level, entry.teamId, GetRandomPoint());
        }
    }
}

void ArenaSpawner::SpawnBySaveNumber(int saveNumber, int64_t level, int teamId, Vec2 pos) {
    // With a limit of 10 and 9 fighters live, an entry of 3 brings on one more and the other two
    // are dropped.
    if (std::ssize(live) >= maxAmount) return;
    const Ref<ArenaEnemy> fighter = Instantiate(arenaEnemyPrefab, object(), pos);
    if (!fighter) return;
    fighter->Init(*this, saveNumber, level, teamId);
    live.push_back(fighter);
}

Vec2 ArenaSpawner::GetRandomPoint() const {
    return object().position() + GameRandom::Get().InsideUnitCircle() * radius;
}

void ArenaSpawner::EnableAllAI(bool isOn) {
    for (const Ref<ArenaEnemy>& fighter : live) fighter->ai->SetEnabled(isOn);
}

void ArenaSpawner::BattleStart() {
    EnableAllAI(true);
    // Lets OnUpdate start the clock and look for a winner.
    matchEnded = false;
    UpdateTimerUI();
}

void ArenaSpawner::NotifyDeath(const ArenaEnemy& fighter) {
    std::erase_if(live, [&](const Ref<ArenaEnemy>& other) { return other.get() == &fighter; });
}

void ArenaSpawner::OnUpdate() {
    if (IsFrozen() || matchEnded) return;
    // Checked before the clock moves, so a last team wins even if this frame would have used up
    // the time. The live list cannot be empty here, because IsOneTeamLeft rules that out.
    if (IsOneTeamLeft()) return SetMatchEnd(live.front()->teamId, EndReason::LastTeam);

    timer += DeltaTime();
    UpdateTimerUI();
    if (timer >= matchDuration) SetMatchEnd(EvaluateWinnerByTimeout(), EndReason::Timeout);
}

bool ArenaSpawner::IsOneTeamLeft() const {
    // If the first fighter finds no foe, all living ones share its team, so one search is enough.
    // An empty list does not count as a win, and the match then runs to its timeout.
    return !live.empty() && !live.front()->NearestFoe(live);
}

void ArenaSpawner::UpdateTimerUI() {
    timerText->object().SetActive(!matchEnded && timer < matchDuration);
    // After 12.5 seconds of a 60 second match this shows the 47.5 that remain. The line above
    // hides the text once the time is up.
    timerText->SetText(FormatCentiseconds(matchDuration - timer));
}

int ArenaSpawner::EvaluateWinnerByTimeout() const {
    std::vector<ArenaSurvivor> survivors;
    survivors.reserve(live.size());
    for (const Ref<ArenaEnemy>& fighter : live) {
        survivors.push_back({fighter->teamId, fighter->abs.hp(), fighter->abs.maxHP, fighter->level});
    }
    return ArenaWinnerOnTime(survivors, entries);
}

void ArenaSpawner::SetMatchEnd(int teamId, EndReason reason) {
    endReason = reason;
    // Must precede UpdateTimerUI, which hides the timer by this flag. It also stops OnUpdate from
    // ending the match a second time.
    matchEnded = true;
    winnerTeamId = teamId;
    UpdateTimerUI();
    EnableAllAI(false);
    StartRoutine(End());
}

Routine ArenaSpawner::End() {
    moveSceneObject->Hide();
    co_await Seconds(kApplauseSeconds);
    // The applause may end while the game is frozen; the result then waits until it is released.
    co_await Until([] { return !IsFrozen(); });
    Clock::Get().timeScale = 1;
    Hub().arenaResult->PanelInit(*this);
}

void ArenaSpawner::ReturnToCastle() {
    Hero::Instance->mapStartNumber = kCastleEntry;
    Hub().GoToNextMap("Castle");
}

}  // namespace vask
