#pragma once

#include "base/Result.h"
#include "playtest/audit/Findings.h"

namespace vask {

/// Checks all the content of the running game. The error has a line for each fault.
Status RunAudit();

/// Row numbers, references between records, and each released record's wording, picture and effects.
void AuditTables(Findings& findings);

/// Every string table, in both languages.
void AuditTexts(Findings& findings);

/// A clip for every sound number that the game plays.
void AuditSounds(Findings& findings);

/// Both wordings are there, can be drawn, and take the same arguments.
void AuditWording(Findings& findings, std::string_view where, std::string_view japanese, std::string_view english);

}  // namespace vask
