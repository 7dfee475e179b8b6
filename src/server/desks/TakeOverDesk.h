#pragma once

#include <string>

#include "server/Call.h"
#include "server/ServiceLimits.h"
#include "server/desks/Locker.h"
#include "server/desks/RateLimit.h"
#include "server/store/Database.h"

namespace vask {

/// Keeps saves on their way to another device. User ids are public, so nothing here goes by the id alone: each pair of
/// id and password has a locker of its own, and whatever a stranger uploads or confirms touches only the stranger's.
class TakeOverDesk {
public:
    TakeOverDesk(Database& database, int passwordRounds, const ServiceLimits& limits)
        : database_(database),
          passwordRounds_(passwordRounds),
          guesses_(limits.wrongGuesses, ServiceLimits::kSeconds),
          uploads_(limits.takeOverUploads, ServiceLimits::kSeconds) {}

    ServiceAnswer Upload(Call& call);

    /// May be repeated until it is confirmed, since the answer can be lost on its way.
    ServiceAnswer Fetch(Call& call);
    ServiceAnswer Confirm(Call& call);

private:
    Result<Locker> FindLocker(std::string_view userId, std::string_view password);

    Database& database_;
    const int passwordRounds_;
    RateLimit guesses_;
    RateLimit uploads_;  ///< An upload under a guessed password would be a guess too.
};

}  // namespace vask
