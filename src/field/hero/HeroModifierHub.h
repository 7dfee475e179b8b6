#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/Global.h"
#include "engine/scene/Component.h"
#include "model/HugeExp.h"
#include "model/accessory/AccessoryEffects.h"
#include "model/hero/HeroStats.h"

namespace vask {

/// The source under which the pets' auras lend their effects.
inline constexpr std::string_view kPetAuraSource = "PET_AURA";

/// The hero's multipliers for experience, drops and captures, and the stat changes that others lend it.
class HeroModifierHub : public Component {
public:
    bool debug = false;

    FIELDS(debug)

    float ExpGainMultiplier = 1;
    float DropRateMultiplier = 1;
    float CaptureRateMultiplier = 1;

    /// Gives the hero a kill's experience, and uses up a charge of each experience potion.
    static void Grant(HugeExp baseExp);

    /// The chance times the hero's multiplier, from 0 to 1.
    static float ApplyDropChanceS(float base);
    static float ApplyCaptureChanceS(float base);
    /// The chance of a table drop, at most a tenth of a second old.
    static float GetCachedDropChance();

    /// Works out the three multipliers from what is worn and what is lent.
    void RebuildFromAccessories();

    /// These add to what the source lends already. They show at the next recalculation.
    void AddTempFlat(std::string_view source, StatusType stat, int64_t amount);
    void AddTempMul(std::string_view source, StatusType stat, float coefficient);
    void AddTempFinal(std::string_view source, StatusType stat, float coefficient);
    void AddTempMisc(std::string_view source, MiscEffect miscKey, float amount);
    void AddTempMovFlat(std::string_view source, int amount);
    void RemoveTemp(std::string_view source);

    TempStats GetTempStatSums() const;
    float SumTempMisc(MiscEffect miscKey) const;
    bool HasPetAuraMiscBuff() const;

private:
    struct Loan {
        TempStats stats;
        EffectMap<MiscEffect, float> misc;
    };

    static inline Global<float> cachedDropChance;
    static inline Global<double> nextUpdate;

    void OnEnable() override { RebuildFromAccessories(); }

    Loan& LoanOf(std::string_view source) { return loans_[std::string(source)]; }

    std::map<std::string, Loan> loans_;
};

}  // namespace vask
