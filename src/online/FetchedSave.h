#pragma once

#include <string_view>

#include "base/Result.h"

namespace vask {

struct SaveData;

/// The save in the answer to a take-over fetch, written over a copy of `current` and made fit to play.
/// An answer that holds no whole save gives an error that quotes none of it, since it may contain the password.
Result<SaveData> ReadFetchedSave(std::string_view answer, const SaveData& current);

}  // namespace vask
