#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "protocol/PetBattleData.h"

namespace vask {

struct PetBattleEnemyEntry;

/// An opponent whose team has been unpacked and found fit to fight.
struct PetBattleMatchEntry {
    std::string uid;
    std::string userName;  ///< A stranger's text: draw it literally.
    int myimage = 0;       ///< The hero's skin.
    int rank = 0;
    PetBattleData battleData;
};

/// The usable opponents of a server's answer, in its order and each player once. Teams are strangers' input: one
/// that cannot be read, or that no game could have sent, is dropped without a word.
std::vector<PetBattleMatchEntry> ReadOpponents(const std::vector<PetBattleEnemyEntry>& answer);

bool ContainsUid(const std::vector<PetBattleMatchEntry>& list, const std::string& uid);

}  // namespace vask
