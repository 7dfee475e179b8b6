#pragma once

#include <string>
#include <vector>

#include "base/Fields.h"

// The records of the server's answers.

namespace vask {

/// The answer to the version check.
struct ServerStatus {
    int version = 0;  ///< The oldest game that may play, without its points (123 is 1.2.3); negative in maintenance.

    FIELDS(version)
};

/// A save that waits to be taken over.
struct ServerSaveData {
    std::string pass;
    std::string savedata;  ///< The compressed JSON of the whole save.
    int version = 0;

    FIELDS(pass, savedata, version)
};

/// One row of the endless dungeon's ranking.
struct ServerRankingData {
    std::string name;
    std::string uid;
    int myimage = 0;       ///< The hero's skin.
    int petimage = 0;      ///< The first pet's species; -1 for none.
    int mugenrank = 0;     ///< The floor.
    double mugentime = 0;  ///< Seconds.

    FIELDS(name, uid, myimage, petimage, mugenrank, mugentime)
};

/// One pet-battle opponent.
struct PetBattleEnemyEntry {
    std::string uid;
    std::string name;
    int rank = 0;
    int myimage = 0;
    int version = 0;
    std::string battle_data;  ///< The compressed JSON of a `PetBattleData`.

    FIELDS(uid, name, rank, myimage, version, battle_data)
};

/// The opponents to choose from in a pet battle.
struct PetBattleEnemyListResponse {
    bool ok = false;
    bool found = false;
    std::vector<PetBattleEnemyEntry> list;

    FIELDS(ok, found, list)
};

/// Another player's save, to be fought in the arena.
struct ArenaEnemyResponse {
    bool ok = false;
    bool found = false;
    std::string uid;
    std::string name;
    std::string savedata;
    int mugenrank = 0;

    FIELDS(ok, found, uid, name, savedata, mugenrank)
};

}  // namespace vask
