#pragma once

#include <string>

#include "engine/net/HttpMessages.h"

namespace vask {

struct PetBattleData;
struct SaveData;

/// The wire form of each request that `BackendMaster` sends. The order of the fields is part of the protocol.
namespace Requests {

HttpRequest Time();
HttpRequest Profile(const SaveData& save);
HttpRequest EndRank(const SaveData& save);

HttpRequest TakeOverUpload(const SaveData& save);
HttpRequest TakeOverFetch(const std::string& pass, const std::string& userId);
HttpRequest TakeOverConfirmation(const SaveData& save);

HttpRequest RankingFetch(const SaveData& save);
HttpRequest RankingUpload(const SaveData& save, int floor, float bestTime);

HttpRequest TeamUpload(const SaveData& save, const PetBattleData& team, int rank);
HttpRequest OpponentList(const SaveData& save, int rank);
HttpRequest ArenaOpponent(const SaveData& save);

}  // namespace Requests
}  // namespace vask
