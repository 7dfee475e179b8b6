#pragma once

namespace vask {

struct EnemySaveData;

/// A pet's level as its save record gives it.
struct ArenaPetLevelCalculator {
    /// 1 for a number that names no species.
    static int CalcLevelFromEnemySaveData(int saveNumber, const EnemySaveData& esd);
};

}  // namespace vask
