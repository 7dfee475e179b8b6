#pragma once

#include <cstdint>

#include "model/HugeExp.h"

namespace vask {

struct HeroSaveData;

/// How steeply the hero's levels grow dearer, and where they end.
struct LevelCurve {
    static constexpr float EXP_RATE = 1.05f;
    static constexpr int kFirstStep = 100;

    float rate = EXP_RATE;
    int cap = 100;

    /// Each super rebirth steepens the curve, and the level-curve material takes that back.
    static float Rate(int superRebirths, int materialHeld);
    /// That of the slot in play.
    static LevelCurve Current();
};

/// Where the hero stands on the level curve.
struct HeroProgress {
    int level = 1;
    HugeExp total;  ///< Since the last rebirth.
    HugeExp inLevel;
    HugeExp next = HugeExp::FromLong(LevelCurve::kFirstStep);  ///< What this level needs; zero at the cap.

    /// From a save in either format.
    static HeroProgress Read(const HeroSaveData& save, LevelCurve curve);
    static HeroProgress FromTotal(HugeExp total, LevelCurve curve);
    void Write(HeroSaveData& save) const;

    /// Gives the number of levels gained.
    int Gain(HugeExp amount, LevelCurve curve);
    /// Takes every level that the experience already pays for.
    void Climb(LevelCurve curve);

    HugeExp Missing() const { return HugeExp::Sub(next, inLevel); }
};

}  // namespace vask
