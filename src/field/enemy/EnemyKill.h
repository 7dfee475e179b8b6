#pragma once

namespace vask {

class Enemy;

/// All that follows from an enemy's death: it leaves the fight, counts in the records and pays its rewards. Its
/// object lasts at least until the end of the frame, so every step and every listener may use it.
void SettleKill(Enemy& enemy);

}  // namespace vask
