#pragma once

#include <string>

#include "model/HugeExp.h"
#include "model/pet/PetLevelCurve.h"

namespace vask {

/// The level of one pet in the current slot. Only its experience is saved; the level is worked out from that.
class PetLevelSystem {
public:
    /// A number that names no species stays at level 1.
    explicit PetLevelSystem(int saveNumber);

    /// Saves the experience, even at the cap, and tells whether a level was gained.
    bool AddPetExp(HugeExp addExp);

    /// Works the level out afresh from the save, and returns it.
    int CalcPetLevel_Huge();

    std::string GetLevelString() const;
    /// The experience still needed for the next level, or "---" at the cap.
    std::string GetNextNeedExpString() const;

    int saveNumber() const { return saveNumber_; }
    int level() const { return progress_.level; }
    bool isMaxLevel() const { return isMaxLevel_; }
    HugeExp nextExpHuge() const { return progress_.step; }
    /// The total experience at which the next level is reached; zero at the cap.
    HugeExp nextTotalHuge() const { return isMaxLevel_ ? HugeExp::Zero : progress_.nextTotal; }

private:
    int saveNumber_;
    PetLevelProgress progress_;
    bool isMaxLevel_ = true;
};

}  // namespace vask
