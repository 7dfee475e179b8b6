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

/// Every key that the game's source asks a string table for; the same for one file's code, and for one key.
void AuditKeys(Findings& findings);
void AuditKeysIn(Findings& findings, std::string_view file, std::string_view code);
void AuditKey(Findings& findings, std::string_view where, std::string_view table, std::string_view key);

/// A clip for every sound number that the game plays.
void AuditSounds(Findings& findings);

/// Both wordings are there, can be drawn, and take the same arguments.
void AuditWording(Findings& findings, std::string_view where, std::string_view japanese, std::string_view english);

}  // namespace vask
