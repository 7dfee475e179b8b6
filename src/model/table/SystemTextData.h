#pragma once

#include <string>

#include "base/Fields.h"
#include "model/table/MasterTableBase.h"

namespace vask {

/// A numbered text of the interface.
struct SystemTextData {
    int TextNumber = 0;
    std::string Text;

    FIELDS(TextNumber, Text)
};

/// All numbered texts. The game does not load this table.
struct SystemTextTable : MasterTableBase<SystemTextData> {
    static constexpr std::string_view FilePath = "Table/export - system_text";

    Status Load() { return MasterTableBase::Load(FilePath); }
};

}  // namespace vask
