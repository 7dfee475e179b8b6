#pragma once

#include <string>

#include "base/Fields.h"
#include "model/table/MasterTableBase.h"

namespace vask {

/// A titled description.
struct DiscData {
    int DiscNumber = 0;
    std::string Title;
    std::string Disc;

    FIELDS(DiscNumber, Title, Disc)
};

/// All descriptions. The game does not load this table.
struct DiscTable : MasterTableBase<DiscData> {
    static constexpr std::string_view FilePath = "Table/draxil - disc_data";

    Status Load() { return MasterTableBase::Load(FilePath); }
};

}  // namespace vask
