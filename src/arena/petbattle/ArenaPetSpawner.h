#pragma once

#include <vector>

#include "base/math/Vec2.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace vask {

class ArenaPetUnit;
class Label;
class PetBattleMatchPanel;
class PetBattleResultPanel;
struct ArenaPetSnapshot;
struct PetBattleData;
struct PetBattleMatchEntry;
struct PetBattleResultData;
struct TeamStanding;

/// Runs the scene "PetBattle": it opens the choice of opponents, fields both teams, keeps the clock and calls the
/// winner. The player is team 0 and the opponent team 1.
class ArenaPetSpawner final : public Component {
public:
    Ref<PetBattleMatchPanel> matchPanel;
    Ref<PetBattleResultPanel> resultPanel;
    Ref<SceneObject> uiParent;     ///< The clock and the teams' names.
    Ref<SceneObject> exitDisplay;  ///< The way out for a player who picks no opponent.
    Ref<Label> timerText;
    Ref<Label> myName;
    Ref<Label> otherName;
    Template<ArenaPetUnit> arenaPetPrefab;
    std::vector<Vec2> team0SpawnPoints;  ///< From the spawner, in units.
    std::vector<Vec2> team1SpawnPoints;
    float battleTimeLimit = 30;

    FIELDS(matchPanel, resultPanel, uiParent, exitDisplay, timerText, myName, otherName, arenaPetPrefab,
           team0SpawnPoints, team1SpawnPoints, battleTimeLimit)
    OPERATIONS(Leave)

    /// The fighters that have not fallen, in the order in which they were placed.
    std::vector<Ref<ArenaPetUnit>> LiveList;
    bool isBattleRunning = false;
    bool isBattleFinished = false;
    float battleTimer = 0;

    void StartBattleWithEntry(const PetBattleMatchEntry* entry);
    void NotifyDeath(const ArenaPetUnit& unit);
    /// Back to the waiting room.
    void Leave();

private:
    void OnStart() override;
    void OnUpdate() override;

    void ClearAll();
    void SpawnTeam(const PetBattleData& team, int teamId);
    void SpawnOne(const ArenaPetSnapshot& snap);
    Vec2 GetSpawnPoint(int teamId) const;
    void Register(ArenaPetUnit& unit);

    Routine StartBattleWithDelay();
    void StartBattle();
    void UpdateTimerText();

    TeamStanding CountAliveAndHp(int teamId) const;
    void CheckBattleEnd();
    void FinishBattleByTimeUp();
    void FinishBattle(int winTeam);
    Routine ShowResultWithDelay(PetBattleResultData resultData);

    RoutineHandle sequence_;  ///< The wait before the start, or before the result.
};

}  // namespace vask
