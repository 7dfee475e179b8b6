#pragma once

#include <string>

#include "base/Fields.h"
#include "model/table/MasterTableBase.h"

namespace vask {

/// What a villager says at a story rank.
struct RankNPCTextData {
    int TextNumber = 0;
    int ID = 0;
    int Rank = 0;
    std::string Text;

    FIELDS(TextNumber, ID, Rank, Text)
};

/// All villagers' lines. The game does not load this table.
struct RankNPCTextTable : MasterTableBase<RankNPCTextData> {
    static constexpr std::string_view FilePath = "Table/export - rank_npc_text";

    Status Load() { return MasterTableBase::Load(FilePath); }
};

}  // namespace vask
