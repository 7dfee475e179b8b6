#pragma once

#include <cstdint>

// How an enemy answers a hit, and what the hit may be beyond its rolled damage.

namespace vask {

struct DamageResult;
struct EnemyCharacter;

/// Whether the species fights: some always do, some once hurt, and some never.
bool IsHostile(const EnemyCharacter& species, bool isHurt);

/// 0 unless the attacker is the luckier; then from a tenth up to nine tenths at ten times the luck.
float CriticalChance(int64_t attackerLuck, int64_t enemyLuck);
int64_t CriticalDamage(int64_t damage);

/// Whether a single hit is worth ten times the enemy's whole life.
bool IsOverKill(int64_t damage, int64_t maxHp);
/// The chance that such a hit shakes out the species' over-kill material.
float OverKillDropChance(int64_t maxHp);

/// Keeps the play record of the greatest blow or spell.
void RecordDamage(const DamageResult& result);

}  // namespace vask
