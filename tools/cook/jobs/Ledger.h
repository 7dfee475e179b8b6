#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "base/Result.h"

namespace vask {

/// The files that the cook has put into an assets folder, each with the fingerprint of what it was made from.
/// The cook deletes no file that is not listed here.
using Ledger = std::map<std::string, std::string>;

/// Empty for a folder that has never been cooked into.
Ledger ReadLedger(const std::filesystem::path& assets);

Status WriteLedger(const std::filesystem::path& assets, const Ledger& ledger);

}  // namespace vask
