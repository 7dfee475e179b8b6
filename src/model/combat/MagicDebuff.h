#pragma once

namespace vask {

struct BattleStatus;

/// The magics that weaken what they hit, by their numbers in the magic table.
enum class MagicDebuff { Defence = 2, Movement, Luck, Speed, Attack };

/// Weakens the taker as that magic does on its first hit. Other magics, and later hits, change nothing.
void ApplyMagicDebuff(int magicNum, BattleStatus& taker);

}  // namespace vask
