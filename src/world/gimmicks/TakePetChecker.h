#pragma once

#include "world/gimmicks/PresenceCheck.h"

namespace vask {

/// Keeps its object for a hero who has a certain pet in his party.
class TakePetChecker : public PresenceCheck {
public:
    int petNumber = 0;

    FIELDS(petNumber)

private:
    bool Stays() override;
};

}  // namespace vask
