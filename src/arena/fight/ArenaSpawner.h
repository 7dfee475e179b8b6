#pragma once

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "model/arena/ArenaTeam.h"

namespace vask {

class ArenaEnemy;
class Label;

/// Stages the match of the lobby's teams: brings them on, keeps the time and names the winner.
class ArenaSpawner final : public Component {
public:
    using Entry = ArenaEntry;
    enum class EndReason { None, LastTeam, Timeout };

    Ref<SceneObject> moveSceneObject;  ///< The way out, which closes once the match is decided.
    Template<ArenaEnemy> arenaEnemyPrefab;
    Ref<SceneObject> area;  ///< Its width is that of the circle in which the fighters appear.
    int maxAmount = 10;     ///< Members beyond this stay out of the fight.
    Ref<Label> countdownText;
    Ref<Label> timerText;
    Ref<Label> teamNameText;

    FIELDS(moveSceneObject, arenaEnemyPrefab, area, maxAmount, countdownText, timerText, teamNameText)
    OPERATIONS(ReturnToCastle)

    std::vector<Entry> entries;
    float matchDuration = 0;
    bool matchEnded = true;  ///< Also before it has begun.
    int winnerTeamId = ArenaTeam::kNone;
    EndReason endReason = EndReason::None;

    const std::vector<Ref<ArenaEnemy>>& LiveList() const { return live; }
    void NotifyDeath(const ArenaEnemy& fighter);
    void ReturnToCastle();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine ReadyEffect();
    void TryBuildEntriesFromLobby();
    void SpawnInitial();
    void SpawnBySaveNumber(int saveNumber, int64_t level, int teamId, Vec2 pos);
    Vec2 GetRandomPoint() const;
    void EnableAllAI(bool isOn);
    void BattleStart();

    bool IsOneTeamLeft() const;
    void UpdateTimerUI();
    int EvaluateWinnerByTimeout() const;
    void SetMatchEnd(int teamId, EndReason reason);
    Routine End();

    std::vector<Ref<ArenaEnemy>> live;
    float radius = 5;
    float timer = 0;
};

}  // namespace vask
