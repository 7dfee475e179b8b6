#pragma once

#include "server/Call.h"
#include "server/store/Database.h"

namespace vask {

/// Keeps each player's latest save and play statistics, and lends the saves to others as arena opponents.
class ProfileDesk {
public:
    explicit ProfileDesk(Database& database) : database_(database) {}

    /// Serves first and later uploads alike: a save may have made its first one to another server.
    ServiceAnswer Upload(Call& call);
    ServiceAnswer UploadEndRank(Call& call);
    ServiceAnswer FetchArenaOpponent(Call& call);

private:
    Database& database_;
};

}  // namespace vask
