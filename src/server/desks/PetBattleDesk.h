#pragma once

#include <vector>

#include "protocol/ServerRecords.h"
#include "server/Call.h"
#include "server/store/Database.h"

namespace vask {

/// Keeps each player's latest pet-battle team and finds opponents of a similar rank.
class PetBattleDesk {
public:
    static constexpr int kMostOpponents = 12;
    static constexpr size_t kFewestOpponents = 3;  ///< The game offers no match with fewer.

    PetBattleDesk(Database& database, std::vector<PetBattleEnemyEntry> houseTeams)
        : database_(database), houseTeams_(std::move(houseTeams)) {}

    ServiceAnswer Upload(Call& call);
    ServiceAnswer FetchOpponents(Call& call);

private:
    void FillWithHouseTeams(std::vector<PetBattleEnemyEntry>& opponents, int rank) const;

    Database& database_;
    const std::vector<PetBattleEnemyEntry> houseTeams_;
};

}  // namespace vask
