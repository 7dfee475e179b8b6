#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Fields.h"

namespace vask {

struct HugeExp;

/// What a slot remembers of one species, as an enemy and as a pet.
struct EnemySaveData {
    int deathCount = 0;
    int getCount = 0;             ///< 0: not owned; otherwise the pet's fusion level plus one.
    bool isRock = false;          ///< Locked in the monster book.
    int64_t beforeDeathTime = 0;  ///< When the boss last fell, in seconds.
    int bigDeathCount = 0;
    int sengiCount = 0;  ///< Pet rebirths.
    int64_t petExp = 0;  ///< Experience as older saves hold it.
    double petExpM = 0;
    int petExpE = 0;
    std::array<int, 8> seedRateList{};  ///< The seven stats, then movement.

    FIELDS(deathCount, getCount, isRock, beforeDeathTime, bigDeathCount, sengiCount, petExp, petExpM, petExpE,
           seedRateList)

    void AddPetExpHuge(const HugeExp& add);
    void MigratePetExpToHugeIfNeeded();

    /// Pet rebirth, and taking one back. Either starts the pet again without fusions or experience.
    void Sengi();
    void DecSengi();

    /// "+3" or "MAX"; empty for a pet that was never fused.
    std::string GetPetGoseiText() const;

    /// The fusion level that `addAmount` more pets would give, from "+0" up.
    std::string GetPetGoseiText(int addAmount) const;

private:
    void StartAgain(int rebirths);
    void SetPetExp(const HugeExp& total);
};

}  // namespace vask
