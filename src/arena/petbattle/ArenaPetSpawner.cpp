/*
 * Runs a pet battle from the choice of an opponent to the result panel. StartBattleWithEntry
 * clears the ring, places both teams and starts a delayed routine that sets the battle running.
 * From then on it can end in two ways, by deaths reported through NotifyDeath or by the clock in
 * OnUpdate, and both meet in FinishBattle. LiveList is the shared state: spawn points, foe search
 * and the count of each side are all read from it.
 */
#include "arena/petbattle/ArenaPetSpawner.h"

#include <fmt/format.h>

#include <algorithm>

#include "arena/petbattle/ArenaPetUnit.h"
#include "arena/petbattle/PetBattleMatchPanel.h"
#include "arena/petbattle/PetBattleResultPanel.h"
#include "arena/petbattle/WayBack.h"
#include "base/math/Random.h"
#include "engine/scene/Clock.h"
#include "engine/ui/Label.h"
#include "model/petbattle/ArenaPetTeamFactory.h"
#include "model/petbattle/PetBattleDataFactory.h"
#include "model/petbattle/PetFightRules.h"
#include "model/save/SaveData.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr int kPlayer = PetFightRules::kPlayerTeam;
constexpr int kOpponent = PetFightRules::kOpponentTeam;

constexpr float kBeforeStartSound = 0.8f;
constexpr float kAfterStartSound = 1;
constexpr float kBeforeEndSound = 0.2f;
constexpr float kAfterEndSound = 2.5f;

}  // namespace

void ArenaPetSpawner::OnStart() {
    timerText->SetText("");
    matchPanel->PanelInit();
}

void ArenaPetSpawner::Leave() {
    ReturnToWaitRoom();
}

void ArenaPetSpawner::StartBattleWithEntry(const PetBattleMatchEntry* entry) {
    if (!entry) return LogWarning("StartBattleWithEntry: entry が null ですわ");

    myName->SetLiteralText(SaveData::Instance().saveSlots.front().userName);
    otherName->SetLiteralText(entry->userName);
    exitDisplay->Hide();
    // The ring must be empty before the teams are placed, since GetSpawnPoint counts the living to
    // choose a point.
    ClearAll();
    SpawnTeam(PetBattleDataFactory::CreateFromCurrentSave(), kPlayer);
    SpawnTeam(entry->battleData, kOpponent);
    sequence_ = StartRoutine(StartBattleWithDelay());
}

void ArenaPetSpawner::ClearAll() {
    // The pending routine is stopped first, so a start or result left over from an earlier battle
    // can't fire into the new one.
    sequence_.Stop();
    for (; !LiveList.empty(); LiveList.pop_back()) Destroy(LiveList.back()->object());
    isBattleRunning = false;
    isBattleFinished = false;
    battleTimer = 0;
}

void ArenaPetSpawner::SpawnTeam(const PetBattleData& team, int teamId) {
    const auto snaps = ArenaPetTeamFactory::CreateFromPetBattleData(team, teamId, ArenaPetTeamFactory::kFightingPlaces);
    for (const ArenaPetSnapshot& snap : snaps) SpawnOne(snap);
}

// Registers each pet before the next is placed, which moves GetSpawnPoint on to the next point. A
// pet that can't be created takes no point.
void ArenaPetSpawner::SpawnOne(const ArenaPetSnapshot& snap) {
    const Ref<ArenaPetUnit> unit = Instantiate(arenaPetPrefab, object(), GetSpawnPoint(snap.teamId));
    if (!unit) return;
    unit->Init(*this, snap);
    Register(*unit);
}

// The number of living teammates is the index of the next point. With three points, the third pet
// finds two placed and takes points[2]; a fourth is held to index 2 as well and shares that point.
// A team without points stands at the spawner itself.
Vec2 ArenaPetSpawner::GetSpawnPoint(int teamId) const {
    const std::vector<Vec2>& points = teamId == kPlayer ? team0SpawnPoints : team1SpawnPoints;
    if (points.empty()) return object().position();
    const auto placed = static_cast<size_t>(CountAliveAndHp(teamId).aliveCount);
    return object().position() + points[std::min(placed, points.size() - 1)];
}

void ArenaPetSpawner::Register(ArenaPetUnit& unit) {
    LiveList.emplace_back(unit);
}

// The pets already stand in the ring during these 1.8 seconds, but they neither move nor take
// damage until StartBattle sets isBattleRunning.
Routine ArenaPetSpawner::StartBattleWithDelay() {
    co_await Seconds(kBeforeStartSound);
    Play(SystemSound::PetBattleStart);
    co_await Seconds(kAfterStartSound);
    StartBattle();
}

void ArenaPetSpawner::StartBattle() {
    battleTimer = 0;
    isBattleRunning = true;
    isBattleFinished = false;
    uiParent->Show();
    UpdateTimerText();
}

void ArenaPetSpawner::OnUpdate() {
    // A freeze also stops the clock, so frozen time doesn't count towards the limit.
    if (!isBattleRunning || IsFrozen()) return;
    battleTimer += DeltaTime();
    UpdateTimerText();
    if (battleTimer >= battleTimeLimit) FinishBattleByTimeUp();
}

void ArenaPetSpawner::UpdateTimerText() {
    // The last frame can overshoot the limit, so the rest is held at zero: 30.02 of 30 seconds
    // shows 0.0, not a negative time.
    timerText->SetText(fmt::format("{:.1f}", std::max(0.0f, battleTimeLimit - battleTimer)));
}

void ArenaPetSpawner::NotifyDeath(const ArenaPetUnit& unit) {
    // The fallen pet leaves the list before the check, so that its team is counted without it.
    std::erase_if(LiveList, [&](const Ref<ArenaPetUnit>& listed) { return listed.get() == &unit; });
    CheckBattleEnd();
}

TeamStanding ArenaPetSpawner::CountAliveAndHp(int teamId) const {
    TeamStanding standing;
    for (const Ref<ArenaPetUnit>& unit : LiveList) {
        if (unit->teamId == teamId) standing.Add(unit->CurrentHp());
    }
    return standing;
}

void ArenaPetSpawner::CheckBattleEnd() {
    const auto winner = PetFightRules::WinnerByDefeat(CountAliveAndHp(kPlayer), CountAliveAndHp(kOpponent));
    // An empty winner means that the battle goes on.
    if (winner) FinishBattle(*winner);
}

void ArenaPetSpawner::FinishBattleByTimeUp() {
    FinishBattle(PetFightRules::WinnerByTime(CountAliveAndHp(kPlayer), CountAliveAndHp(kOpponent), GameRandom::Get()));
}

void ArenaPetSpawner::FinishBattle(int winTeam) {
    // The first result stands. A later call returns before it can start a second result routine.
    if (isBattleFinished) return;
    isBattleRunning = false;
    isBattleFinished = true;
    sequence_ = StartRoutine(ShowResultWithDelay({.winTeam = winTeam}));
}

Routine ArenaPetSpawner::ShowResultWithDelay(PetBattleResultData resultData) {
    co_await Seconds(kBeforeEndSound);
    Play(SystemSound::PetBattleResult);
    co_await Seconds(kAfterEndSound);
    resultPanel->Show(resultData);
}

}  // namespace vask
