#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"

namespace vask {

struct SaveData;

std::string WriteSave(const SaveData& save);

/// A new save overwritten from the text and made fit to play. A damaged text gives nothing, not a part of a save.
Result<SaveData> ReadSave(std::string_view json);

}  // namespace vask
