#pragma once

#include "world/gimmicks/PresenceCheck.h"

namespace vask {

/// Keeps its object for a collector who exceeds either of two needs.
class PetAmountTradeChecker : public PresenceCheck {
public:
    int needPetAmount = 0;     ///< Species owned.
    int needKizunaAmount = 0;  ///< Their fusion levels together.

    FIELDS(needPetAmount, needKizunaAmount)

private:
    bool Stays() override;
};

}  // namespace vask
