#pragma once

#include "server/Call.h"
#include "server/store/Database.h"

namespace vask {

/// The endless dungeon's ranking: each player's best run, by floor and then by time.
class RankingDesk {
public:
    static constexpr int kRows = 100;

    explicit RankingDesk(Database& database) : database_(database) {}

    ServiceAnswer Upload(Call& call);
    ServiceAnswer Fetch(Call& call);

private:
    Database& database_;
};

}  // namespace vask
